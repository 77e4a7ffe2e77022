// How long the emulator's windows take to handle an action and repaint: each action is
// repeated, the window repainted at once, and the median and the worst printed. Opening a
// window is timed up to its first paint. A frame is 16 ms. Not a test: run it by hand,
// under a real window system (xvfb-run) for figures that mean something.
#include "emulator/allocationwindow.h"
#include "emulator/appchoicedialog.h"
#include "emulator/porterrordialog.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "emulator/tablechoicedialog.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

template <class T = QWidget> T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void clickItem(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %6.2f ms  worst %6.2f ms  (%zu runs)\n", what, ms[ms.size() / 2],
                ms.back(), ms.size());
}

// The action, then a repaint of the whole window it acts on.
void timeAction(const char* what, QWidget* window, int runs, const std::function<void(int)>& act) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        act(i);
        window->repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    report(what, ms);
}

// When a window was first painted after this was made.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* window) {
        window->installEventFilter(this);
        m_clock.start();
    }
    double ms() const { return m_ms; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_ms < 0)
            m_ms = m_clock.nsecsElapsed() / 1e6;
        return false;
    }

private:
    QElapsedTimer m_clock;
    double m_ms = -1;
};

// Ends a modal window at its first paint and tells how long it took to come.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QDialog* dialog)
        : m_dialog(dialog) {
        dialog->installEventFilter(this);
        m_clock.start();
    }
    double ms() const { return m_ms; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_ms < 0) {
            m_ms = m_clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, m_dialog, [this] { m_dialog->reject(); });
        }
        return false;
    }

private:
    QDialog* m_dialog;
    QElapsedTimer m_clock;
    double m_ms = -1;
};

void timeOpening(const char* what, QDialog* dialog, int runs, const std::function<void()>& open) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QApplication::processEvents();
        FirstPaint probe(dialog);
        open();
        dialog->removeEventFilter(&probe);
        ms.push_back(probe.ms());
    }
    report(what, ms);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Lab lab;
    lab.menu().enableEmulator();
    StationsWindow& stations = lab.stations();
    {
        // The emulator button, up to the stations window's first paint: its controls and the
        // emulator's face are made then.
        PaintClock painted(&stations);
        click(control(&lab.menu(), QStringLiteral("EmulatorButton")));
        while (painted.ms() < 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        report("emulator button: stations (first paint)", {painted.ms()});
    }
    if (!QTest::qWaitForWindowExposed(&stations))
        qFatal("the stations window is not shown");
    const int runs = 50;

    auto* station = control<QListWidget>(&stations, QStringLiteral("StationList"));
    timeAction("stations: click on the station", &stations, runs,
               [&](int) { clickItem(station, 0); });

    if (station->selectedItems().isEmpty())
        clickItem(station, 0);
    auto* choice = control<QAction>(&stations, QStringLiteral("ApplicationChoiceAction"));
    timeOpening("application choice: open (first paint)", &lab.appChoice(), runs,
                [&] { choice->trigger(); });
    timeOpening("table choice: open (first paint)", &lab.tableChoice(), runs,
                [&] { lab.tableChoice().openModal(); });

    AllocationWindow& allocation = lab.allocation();
    timeOpening("allocation: open (first paint), first time", &allocation, 1,
                [&] { allocation.openModal(); });
    timeOpening("allocation: open (first paint)", &allocation, runs,
                [&] { allocation.openModal(); });

    // The window open as a student has it, shown without its modal loop for the timing.
    allocation.show();
    if (!QTest::qWaitForWindowExposed(&allocation))
        qFatal("the allocation window is not shown");
    timeAction("allocation: Next / Previous (63 controls)", &allocation, runs, [&](int i) {
        click(control(&allocation, QLatin1String(i % 2 ? "PreviousButton" : "NextButton")));
    });
    click(control(&allocation, QStringLiteral("NextButton")));
    timeAction("allocation: Equipped box", &allocation, runs, [&](int i) {
        click(control(&allocation, QStringLiteral("EquippedBox%1").arg(i % 6 + 1)));
    });
    timeAction("allocation: TU-12 button", &allocation, runs, [&](int i) {
        click(control(&allocation, QStringLiteral("Tu12Button%1").arg(i % 21 + 1)));
    });
    click(control(&allocation, QStringLiteral("Tu12Button3")));
    auto* tu12List = control<QListWidget>(&allocation, QStringLiteral("Tu12List"));
    timeAction("allocation: pick in the TU-12 list", &allocation, runs,
               [&](int i) { clickItem(tu12List, i % 63); });
    click(control(&allocation, QStringLiteral("ModeButton21")));
    auto* modeList = control<QListWidget>(&allocation, QStringLiteral("ModeList"));
    timeAction("allocation: pick in the mode list", &allocation, runs,
               [&](int i) { clickItem(modeList, i % 5); });
    allocation.hide();

    // The scheme button: the check telling its first fault, then, with everything right,
    // the scheme and the attenuator's steps.
    control<QAction>(&stations, QStringLiteral("ExitAction"))->trigger();
    auto* schemeButton = control(&lab.menu(), QStringLiteral("SchemeButton"));
    timeOpening("scheme button: check, \"Error!\" (first paint)", &lab.checkError(), runs,
                [&] { click(schemeButton); });
    EmulatorConfig& config = lab.config();
    for (int slot : {1, 7, 8})
        config.slotCard[slot] = QStringLiteral("Assigned Card");
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    config.slotCard[5] = config.slotCard[9] = QStringLiteral("S-1.1 Agg");
    config.link2.tu12 = config.link1.tu12;
    SchemeWindow& scheme = lab.scheme();
    timeOpening("scheme button: check, scheme, first time", &scheme, 1,
                [&] { click(schemeButton); });
    timeOpening("scheme button: check, scheme (first paint)", &scheme, runs,
                [&] { click(schemeButton); });
    scheme.show();
    if (!QTest::qWaitForWindowExposed(&scheme))
        qFatal("the scheme is not shown");
    timeAction("scheme: attenuator step", &scheme, runs, [&](int i) {
        click(control(&scheme, QLatin1String((i / 30) % 2 ? "SpinDownButton" : "SpinUpButton")));
    });
    scheme.hide();
    return 0;
}
