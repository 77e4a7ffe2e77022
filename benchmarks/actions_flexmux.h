#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

// Prints the median and the worst of the times, in milliseconds.
inline void report(const char* name, QList<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-42s median %6.2f ms  worst %6.2f ms  (%d runs)\n", name, times[times.size() / 2],
                times.last(), int(times.size()));
}

// Times one student action: the handler and the repaint of the window it changed, as a
// frame would show it. Reports `runs` runs under `name`, or adds them to `into`.
inline void timeAction(const char* name, QWidget* window, int runs,
                       const std::function<void(int run)>& action, QList<double>* into = nullptr) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        action(i);
        window->repaint();
        times << clock.nsecsElapsed() / 1e6;
    }
    if (into)
        *into << times;
    else
        report(name, times);
}
