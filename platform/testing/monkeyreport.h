#pragma once

// What the monkey's parts share to tell what happened: the record of the latest events, and
// the words for windows, controls and texts that the record and the report are written in.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <mutex>

class QWidget;

namespace platform::testing::detail {

// What the monkey has done lately, shared with the watchdog thread and the terminate handler.
struct Log {
    std::mutex lock;
    QStringList recent;
    std::uint64_t seed = 0;
    int event = 0;
    // Every event, when LAB_MONKEY_LOG names a file to write them to.
    std::FILE* file = nullptr;
    void add(const QString& what) {
        std::lock_guard<std::mutex> hold(lock);
        recent << QStringLiteral("%1: %2").arg(event).arg(what);
        if (file)
            std::fprintf(file, "%s\n", recent.last().toUtf8().constData());
        if (recent.size() > 40)
            recent.removeFirst();
    }
    QStringList copy() {
        std::lock_guard<std::mutex> hold(lock);
        return recent;
    }
};

Log& eventLog();

// Prints what `Log` holds to the error stream: for a run that cannot report otherwise.
void printReport(const char* what);

// A control by its name and words; a window by its name or title; a typed text, shortened.
QString nameOf(const QWidget* w);
QString windowName(const QWidget* top);
QString shown(const QString& text);

} // namespace platform::testing::detail
