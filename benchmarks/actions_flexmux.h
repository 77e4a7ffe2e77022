#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

// Times one student action: the handler and the repaint of the window it changed, as a
// frame would show it. Prints the median and the worst of `runs` runs in milliseconds.
inline void timeAction(const char* name, QWidget* window, int runs,
                       const std::function<void(int run)>& action) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        action(i);
        window->repaint();
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %6.2f ms  worst %6.2f ms  (%d runs)\n", name, times[times.size() / 2],
                times.last(), runs);
}
