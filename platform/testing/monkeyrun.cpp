// A run of the monkey over a program: starts the program again and again, turns one event
// per pass of the event loop, and checks after each what must hold.
#include "platform/testing/monkey.h"
#include "platform/testing/monkeyinvariants.h"
#include "platform/testing/monkeyreport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace platform::testing {

using namespace detail;

MonkeyRun::Result MonkeyRun::run() {
    Result result;
    Log& l = eventLog();
    l.seed = seed;
    l.event = 0;
    {
        std::lock_guard<std::mutex> hold(l.lock);
        l.recent.clear();
    }
    std::fprintf(stderr, "monkey: seed %llu, %d events\n", static_cast<unsigned long long>(seed),
                 events);
    if (const QString path = qEnvironmentVariable("LAB_MONKEY_LOG"); !path.isEmpty())
        l.file = std::fopen(QFile::encodeName(path).constData(), "w");
    // The offscreen platform's notes on what it cannot do, thousands of them, say nothing
    // about the program; the rest go on as before.
    static QtMessageHandler chained = nullptr;
    chained = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (chained)
                chained(type, context, message);
        });
    const std::terminate_handler previous = std::set_terminate([] {
        printReport("terminated (an exception escaped?)");
        std::abort();
    });

    QElapsedTimer clock;
    clock.start();
    Watchdog watchdog(stallSeconds);
    Monkey monkey(seed);
    monkey.setModalBudget(modalBudget);

    auto fail = [&](const QString& why) {
        if (result.failure.isEmpty())
            result.failure = why;
    };

    while (result.events < events && result.failure.isEmpty()) {
        start();
        ++result.runs;
        QWidget* m = main();
        monkey.setRare(m, rare, rareShare);
        CloseWatch closeWatch(m);
        QTimer tick;
        tick.setInterval(0);
        bool queued = false;
        int endingTicks = 0;
        int windDowns = 0;
        // Modal and popup windows on top when each step in progress began: a step may run
        // inside another only once that one has opened a window of its own.
        QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> inProgress;

        auto once = [&] {
            queued = false;
            watchdog.beat();
            const QPair<QPointer<QWidget>, QPointer<QWidget>> onTop(
                QApplication::activeModalWidget(), QApplication::activePopupWidget());
            if (!inProgress.isEmpty() && inProgress.last() == onTop)
                return; // a wait or a synthetic click turning the loop inside a step
            if (closeWatch.closed()) {
                if (++endingTicks > 2000) {
                    fail(QStringLiteral("the program did not end when its main window closed"));
                    QCoreApplication::exit(0);
                }
                return;
            }
            if (!result.failure.isEmpty() || result.events >= events) {
                inProgress << onTop;
                monkey.windDown(m);
                inProgress.removeLast();
                if (!monkey.stuckModal().isEmpty() || ++windDowns > 500) {
                    if (result.failure.isEmpty())
                        result.failure = QStringLiteral("modal window %1 does not close")
                                             .arg(monkey.stuckModal());
                    QCoreApplication::exit(0);
                }
                return;
            }
            // Counted before it runs: the steps inside a window it opens come after it.
            l.event = ++result.events;
            inProgress << onTop;
            try {
                monkey.step();
            } catch (const std::exception& e) {
                fail(QStringLiteral("exception escaped: %1").arg(QString::fromUtf8(e.what())));
            } catch (...) {
                fail(QStringLiteral("exception escaped"));
            }
            inProgress.removeLast();
            if (!monkey.stuckModal().isEmpty())
                fail(QStringLiteral("modal window %1 does not close").arg(monkey.stuckModal()));
            if (result.failure.isEmpty() && !closeWatch.closed()) {
                if (!windowOnView())
                    fail(QStringLiteral("no window on view while the program runs"));
            }
            if (result.failure.isEmpty() && check)
                fail(check());
        };
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            if (queued)
                return;
            queued = true;
            QMetaObject::invokeMethod(&tick, once, Qt::QueuedConnection);
        });
        tick.start();
        QCoreApplication::exec();
        tick.stop();
        stop();
        watchdog.beat();
        if (result.failure.isEmpty() && check)
            fail(check());
    }
    result.seconds = clock.elapsed() / 1000.0;
    qInstallMessageHandler(chained);
    std::fprintf(stderr,
                 "monkey: seed %llu: %d events in %d runs, %.1f s, %.0f events per second%s\n",
                 static_cast<unsigned long long>(seed), result.events, result.runs, result.seconds,
                 result.eventsPerSecond(), result.failure.isEmpty() ? "" : ", failed");
    result.recent = l.copy();
    result.windowsSeen = monkey.windowsSeen();
    if (l.file) {
        std::lock_guard<std::mutex> hold(l.lock);
        std::fclose(l.file);
        l.file = nullptr;
    }
    std::set_terminate(previous);
    return result;
}

} // namespace platform::testing
