// Every control a student uses in the course has a name a screen reader can read.
#include "finaltest/finaltestwindow.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/accessiblenames.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "shell/resultdialog.h"
#include "study/theorywindow.h"

#include <QTest>

class TestFlexmuxAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsNamed() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Course course;
        // Read while a run of the final test is up, so that its answers carry their texts.
        QStringList unnamed;
        platform::testing::ModalWatch run(QStringLiteral("FinalTestWindow"), [&](QWidget* w) {
            unnamed = platform::testing::unnamedControls();
            w->close();
        });
        course.menu().sectionButton(MenuWindow::Section::FinalTest)->show();
        QTest::mouseClick(course.menu().sectionButton(MenuWindow::Section::FinalTest),
                          Qt::LeftButton);
        QVERIFY2(run.ok(), qPrintable(run.failure()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Through every window and state: the focus never lands on a control the student cannot
    // see, and no text is cut or lies beneath something else.
    void nothingUnseenOrCut() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Course course;
        MenuWindow& menu = course.menu();
        QStringList faults;
        auto look = [&](const QString& state, const QWidgetList& windows = {}) {
            for (const QString& fault : platform::testing::focusOnUnseenControls(windows) +
                                            platform::testing::cutTexts(windows))
                faults << state + QStringLiteral(": ") + fault;
        };
        auto click = [&](QWidget* window, const char* name) {
            QTest::mouseClick(platform::testing::control(window, name), Qt::LeftButton);
        };
        look(QStringLiteral("title"), {&menu});
        click(&menu, "EffectButton10");
        look(QStringLiteral("registration"), {&menu});
        click(&menu, "EffectButton11");
        for (int i = 0; i < 5; ++i)
            menu.sectionButton(MenuWindow::Section(i))->show();
        look(QStringLiteral("menu"), {&menu});
        click(&menu, "EffectButton6");
        look(QStringLiteral("help"), {&menu});
        click(&menu, "EffectButton8");
        look(QStringLiteral("literature"), {&menu});
        click(&menu, "EffectButton9");

        // Every other window on view, the modeless ones as they open from the menu; the
        // theory at a step with a picture, its every button shown.
        platform::testing::unnamedControls(); // shows them all
        course.theory().knop(2);
        for (const char* name :
             {"EffectButton1", "EffectButton2", "EffectButton7", "EffectButton8", "EffectButton9"})
            platform::testing::control(&course.theory(), name)->show();
        QWidgetList others;
        for (QWidget* w : platform::testing::windowsOnView())
            if (w != &menu && w->objectName() != QLatin1String("FinalTestWindow") &&
                w->objectName() != QLatin1String("ResultDialog"))
                others << w;
        look(QStringLiteral("windows"), others);
        for (QWidget* w : others)
            w->hide();
        course.finalTest().hide();
        course.resultDialog().hide();

        // The final test and the result dialog's three views, modal as the student has them.
        platform::testing::ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* d) {
            look(QStringLiteral("results"), {d});
            click(d, "EffectButton3");
            look(QStringLiteral("confirmation"), {d});
            click(d, "EffectButton4");
            click(d, "EffectButton2");
        });
        platform::testing::ModalWatch run(QStringLiteral("FinalTestWindow"), [&](QWidget* w) {
            look(QStringLiteral("final test"), {w});
            for (int i = 0; i < 15; ++i)
                click(w, "AnswerButton");
        });
        click(&menu, "EffectButton5");
        QVERIFY2(run.ok(), qPrintable(run.failure()));
        QVERIFY2(result.ok(), qPrintable(result.failure()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFlexmuxAccessible)
#include "tst_flexmux_accessible.moc"
