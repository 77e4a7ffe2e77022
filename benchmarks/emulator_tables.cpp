// How long each student action in the subrack and payload tables takes, handling and a full
// repaint of the window together, against the 16 ms of one frame. Not a test: run it by hand
// (under a real display or QT_QPA_PLATFORM=offscreen) and read the figures.
#include "emulator/payloadwindow.h"
#include "emulator/subrackwindow.h"
#include "platform/messagerecorder.h"
#include "shell/lab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int Rounds = 200;

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %6.3f ms  95%% %6.3f ms  max %6.3f ms\n", what, ms[ms.size() / 2],
                ms[ms.size() * 95 / 100], ms.back());
}

// `act` then a synchronous repaint of `window`, timed together, `Rounds` times.
void measure(const char* what, QWidget* window, const std::function<void(int)>& act) {
    std::vector<double> ms;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        act(i);
        window->repaint();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    report(what, ms);
}

void clickRadio(QWidget* window, const QString& name) {
    auto* button = window->findChild<QRadioButton*>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::MessageRecorder messages;
    // The real start-up first, so the first showings below pay what they pay in the lab.
    Lab lab;
    QTest::qWait(200);

    SubrackWindow& subrack = lab.subrack();
    QElapsedTimer first;
    first.start();
    subrack.show();
    subrack.repaint();
    std::printf("%-28s %6.3f ms\n", "subrack first showing", double(first.nsecsElapsed()) / 1e6);
    auto* cards = subrack.findChild<QListWidget*>(QStringLiteral("CardList"));
    measure("subrack slot click", &subrack, [&](int i) {
        clickRadio(&subrack, QStringLiteral("SlotButton%1").arg(i % 2 ? 3 : 7));
    });
    clickRadio(&subrack, QStringLiteral("SlotButton7"));
    measure("subrack card pick", &subrack, [&](int i) { clickRow(cards, i % 2); });
    subrack.hide();

    PayloadWindow& payload = lab.payload();
    first.restart();
    payload.show();
    payload.repaint();
    std::printf("%-28s %6.3f ms\n", "payload first showing", double(first.nsecsElapsed()) / 1e6);
    auto* structure = payload.findChild<QListWidget*>(QStringLiteral("StructureList"));
    measure("payload element click", &payload, [&](int i) {
        clickRadio(&payload, QStringLiteral("ElementButton%1").arg(i % 2 ? 25 : 1));
    });
    clickRadio(&payload, QStringLiteral("ElementButton1"));
    measure("payload structure pick", &payload, [&](int i) { clickRow(structure, i % 2); });
    return 0;
}
