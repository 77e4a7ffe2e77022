#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>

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

// The times of a run's actions by kind, for a run that mixes them; reported together at the
// end, each kind's median and worst.
class ActionTimes {
public:
    // Runs `action`, repaints those of `windows` that are on view, and records the time.
    template <class F>
    void time(const char* kind, std::initializer_list<QWidget*> windows, F&& action) {
        QElapsedTimer clock;
        clock.start();
        action();
        for (QWidget* window : windows)
            if (window->isVisible())
                window->repaint();
        m_times[QLatin1String(kind)] << clock.nsecsElapsed() / 1e6;
    }

    void reportAll() const {
        for (auto it = m_times.begin(); it != m_times.end(); ++it)
            report(qPrintable(it.key()), it.value());
    }

private:
    QMap<QString, QList<double>> m_times;
};
