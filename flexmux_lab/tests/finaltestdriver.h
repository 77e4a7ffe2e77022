#pragma once

// Drives the final test as a student does: reads the question on screen, picks an answer
// by its caption, presses the answer button, or lets the clock run. Ticks go through the
// window's own timer, so no test waits real seconds.
#include "finaltest/finaltestbank.h"
#include "platform/testing/lookup.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace finaltest {

enum class Move { Right, Wrong, NoAnswer, TimeOut, RightThenTimeOut };

inline QRadioButton* radio(QWidget* test, int k) {
    const QByteArray name = "RadioButton" + QByteArray::number(k);
    return platform::testing::control<QRadioButton>(test, name.constData());
}

// The bank entry whose question is on screen; 0 when the text is no question of the bank.
inline int entryOnScreen(QWidget* test) {
    const QString shown = platform::testing::control<QLabel>(test, "Memo1")->text();
    for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
        if (FinalTestBank::entry(n).question == shown)
            return n;
    }
    return 0;
}

// Selects the answer that is right (or, with `right` false, the first that is wrong).
inline void select(QWidget* test, bool right) {
    const QString rightAnswer = FinalTestBank::entry(entryOnScreen(test)).rightAnswer;
    for (int k = 1; k <= 3; ++k) {
        if ((radio(test, k)->text() == rightAnswer) == right) {
            QTest::mouseClick(radio(test, k), Qt::LeftButton, {}, QPoint(8, 16));
            return;
        }
    }
}

inline void tick(QWidget* test, int times = 1) {
    auto* timer = platform::testing::control<QTimer>(test, "Timer1");
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

inline void answer(QWidget* test) {
    QTest::mouseClick(platform::testing::control(test, "AnswerButton"), Qt::LeftButton);
}

inline void play(QWidget* test, Move move) {
    switch (move) {
    case Move::Right:
        select(test, true);
        answer(test);
        break;
    case Move::Wrong:
        select(test, false);
        answer(test);
        break;
    case Move::NoAnswer:
        answer(test);
        break;
    case Move::TimeOut:
        tick(test, 20);
        break;
    case Move::RightThenTimeOut:
        select(test, true);
        tick(test, 20);
        break;
    }
}

} // namespace finaltest
