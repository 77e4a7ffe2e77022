/*
 * Puts what a run did into words, along two paths. printReport() reads the live shared log and
 * writes it to stderr, for a process that may never return a result; describe() works from a
 * finished Result alone. The other helpers shorten widgets and typed texts for the log's lines.
 */
#include "platform/testing/monkeyreport.h"

#include "platform/testing/monkey.h"

#include <QAbstractButton>
#include <QWidget>

namespace platform::testing {

namespace detail {

Log& eventLog() {
    // Built at the first call; C++ makes that safe even when two threads arrive together.
    static Log instance;
    return instance;
}

void printReport(const char* what) {
    Log& l = eventLog();
    std::fprintf(stderr, "\nmonkey: %s (seed %llu, event %d); the events before:\n", what,
                 static_cast<unsigned long long>(l.seed), l.event);
    // Walks a copy, so the log's lock is free again before the slow writing starts.
    for (const QString& line : l.copy())
        std::fprintf(stderr, "  %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString nameOf(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const QString words = button->text().isEmpty() ? button->accessibleName() : button->text();
        if (!words.isEmpty())
            name += QStringLiteral(" \"%1\"").arg(words.left(30));
    }
    if (!w->isEnabled())
        name += QStringLiteral(" (disabled)");
    return name;
}

QString windowName(const QWidget* top) {
    if (!top)
        return QStringLiteral("no window");
    return top->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(top->windowTitle())
                                       : top->objectName();
}

QString shown(const QString& text) {
    // Cut before escaping, so no escape is split in half. A text of 30 characters shows its first
    // 24, then "(30 characters)".
    QString s = text.left(24);
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text.size() > 24 ? QStringLiteral("\"%1…\" (%2 characters)").arg(s).arg(text.size())
                            : QStringLiteral("\"%1\"").arg(s);
}

} // namespace detail

QString describe(const MonkeyRun& run, const MonkeyRun::Result& result) {
    // The failure text goes in last, so a percent sign in it is not taken for a place marker.
    QString text = QStringLiteral("seed %1, event %2 of %3, program run %4: %5")
                       .arg(run.seed)
                       .arg(result.events)
                       .arg(run.events)
                       .arg(result.runs)
                       .arg(result.failure);
    text += QStringLiteral("\nthe events before:");
    for (const QString& line : result.recent)
        text += QStringLiteral("\n  ") + line;
    return text;
}

} // namespace platform::testing
