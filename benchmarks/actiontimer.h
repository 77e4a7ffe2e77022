#pragma once

// The action benchmarks' yardstick: one student action, handled and repainted, against the
// 16 ms of a frame.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <vector>

// Runs `prepare` (not timed) and then `act` followed by a full repaint of `window`, `runs`
// times; prints the median and the worst, and in how many runs `done` saw the action's effect
// (a run whose action did nothing would measure nothing).
inline void measure(const char* name, QWidget* window, const std::function<void()>& prepare,
                    const std::function<void()>& act, const std::function<bool()>& done,
                    int runs = 100) {
    std::vector<double> ms;
    int effective = 0;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        act();
        QCoreApplication::processEvents();
        window->repaint();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        effective += done() ? 1 : 0;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %6.2f ms  worst %6.2f ms  (%d of %d took effect)\n", name,
                ms[ms.size() / 2], ms.back(), effective, runs);
}
