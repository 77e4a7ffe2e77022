#pragma once

// The openings benchmark of one program: each window's opening, from the click to the window
// exposed, painted and on the X server. "--first NAME": the first opening of one window in a
// fresh process, one-time costs included, after the idle second a student takes to reach it;
// no argument: later openings, each window opened and closed again and again in one process;
// "--memory": resident memory after start-up, after opening every window once, and after
// `MemoryRounds` more openings of each. An empty window of the same kind is opened alongside
// as the floor.

#include "yardstick.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace openings {

struct Window {
    const char* name;
    // The window that is opened.
    std::function<QWidget*()> window;
    // The click that opens it; it returns once a modal window has closed again.
    std::function<void()> open;
    // Closes it as a student does.
    std::function<void()> close;
    bool modal = false;
    // Opened only once in a run (the theory opens a sheet at its first arrival alone).
    bool onceOnly = false;
    // Maximised: measured against the maximised empty window.
    bool maximised = false;
};

constexpr int LaterRounds = 20;
constexpr int MemoryRounds = 200;

// Opens `w` once under `name`; a modal window is closed at its first paint, a modeless one
// after the timing.
inline double openOnce(const QString& name, const Window& w) {
    QWidget* window = w.window();
    const double ms = yardstick::opening(name, window, w.open, w.modal ? w.close : nullptr);
    if (!w.modal)
        w.close();
    yardstick::settle();
    return ms;
}

// The floor: an empty window of `size`, shown and hidden; an empty size is maximised.
inline Window emptyWindow(QWidget& empty, QSize size) {
    const bool maximised = size.isEmpty();
    if (maximised)
        empty.setWindowState(Qt::WindowMaximized);
    else
        empty.resize(size);
    empty.setWindowTitle(QStringLiteral("empty"));
    return {maximised ? "empty window, maximised" : "empty window",
            [&empty] { return &empty; },
            [&empty] { empty.show(); },
            [&empty] { empty.hide(); },
            false,
            false,
            maximised};
}

inline void megabytes(const char* what, long long kb, long long startKb) {
    std::printf("%-50s %8.1f MiB  %5.2f x start-up\n", what, double(kb) / 1024,
                double(kb) / double(startKb));
}

// Runs the mode the command line asks for over `windows`; 0 when every opening took effect.
inline int run(const std::vector<Window>& windows) {
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--first")) {
        for (const Window& w : windows) {
            if (args[2] != QLatin1String(w.name))
                continue;
            QTest::qWait(1000); // a student's first second: what is read ahead idle is read
            openOnce(QStringLiteral("first opening: %1").arg(QLatin1String(w.name)), w);
            yardstick::report().print();
            return yardstick::report().allTookEffect() ? 0 : 1;
        }
        std::fprintf(stderr, "no window named %s\n", qPrintable(args[2]));
        return 2;
    }
    if (args.size() == 2 && args[1] == QLatin1String("--list")) {
        for (const Window& w : windows)
            std::printf("%s\t%d\n", w.name, w.maximised ? 1 : 0);
        return 0;
    }
    QTest::qWait(1000);
    if (args.size() == 2 && args[1] == QLatin1String("--memory")) {
        const long long start = yardstick::residentKilobytes();
        megabytes("memory: after start-up", start, start);
        // The empty windows are the other modes' floor, not part of the road.
        const auto onRoad = [](const Window& w) {
            return !QByteArray(w.name).startsWith("empty window");
        };
        for (const Window& w : windows)
            if (onRoad(w))
                openOnce(QStringLiteral("walk: %1").arg(QLatin1String(w.name)), w);
        QTest::qWait(200);
        const long long walked = yardstick::residentKilobytes();
        megabytes("memory: every window opened once", walked, start);
        for (int round = 0; round < MemoryRounds; ++round)
            for (const Window& w : windows)
                if (onRoad(w) && !w.onceOnly)
                    openOnce(QStringLiteral("again: %1").arg(QLatin1String(w.name)), w);
        QTest::qWait(200);
        const long long after = yardstick::residentKilobytes();
        megabytes(qPrintable(QStringLiteral("memory: %1 more openings of each").arg(MemoryRounds)),
                  after, start);
        std::printf("%-50s %8.1f KiB per opening\n", "memory: growth over those openings",
                    double(after - walked) /
                        (MemoryRounds *
                         double(std::count_if(windows.begin(), windows.end(),
                                              [](const Window& w) { return !w.onceOnly; }))));
        return yardstick::report().allTookEffect() ? 0 : 1;
    }
    for (const Window& w : windows) {
        if (w.onceOnly)
            continue;
        openOnce(QStringLiteral("first in this run: %1").arg(QLatin1String(w.name)), w);
        for (int round = 0; round < LaterRounds; ++round)
            openOnce(QStringLiteral("later opening: %1").arg(QLatin1String(w.name)), w);
    }
    yardstick::Report& all = yardstick::report();
    all.print();
    return all.allTookEffect() ? 0 : 1;
}

} // namespace openings
