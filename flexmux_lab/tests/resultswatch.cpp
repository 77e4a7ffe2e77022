/*
 * Compares the results folder with its state at the previous look and reports the first broken
 * rule in words. The constructor takes the baseline, beginRun supplies the record, and check then
 * tests the counters, the kept copies, "Test.exe" and "Test.txt" in that order. The remembered
 * files carry the state from look to look, so changes made between two looks are judged as one.
 */
#include "resultswatch.h"

#include "platform/text.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<QList<QByteArray>> resultsLines(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    // The final CR LF is cut off first, so split leaves no empty entry at the end; the lines
    // before the last must still end in CR.
    QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r') && &line != &lines.last())
            return std::nullopt;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r') || line.contains('\n'))
            return std::nullopt;
    }
    if (lines.size() != ResultsFile::RegistrationLines &&
        lines.size() != ResultsFile::CompleteLines)
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
    for (qsizetype i = ResultsFile::RegistrationLines; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]);
        // The pattern rules out signs, blanks and leading zeros but lets 256 to 999 through, hence
        // the numeric bound.
        if (!decimal.match(line).hasMatch() || line.toInt() > 255)
            return std::nullopt;
    }
    if (lines.size() == ResultsFile::CompleteLines &&
        lines.last().toInt() > ResultsFile::TestQuestions)
        return std::nullopt;
    return lines;
}

namespace {

QByteArray registrationBytes(const StudentRecord& r) {
    return platform::toWindows1251(r.surname) + "\r\n" + platform::toWindows1251(r.givenName) +
           "\r\n" + platform::toWindows1251(r.group) + "\r\n";
}

QString shownBytes(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return QStringLiteral("no file");
    QString s;
    // Bytes outside printable ASCII appear in hex, so a line end reads \x0d\x0a. The backslash is
    // escaped too, which keeps the two forms apart.
    for (const char c : bytes->left(120)) {
        const auto b = static_cast<unsigned char>(c);
        s += b >= 0x20 && b < 0x7f && b != '\\'
                 ? QString(QLatin1Char(c))
                 : QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    if (bytes->size() > 120)
        s += QStringLiteral("... (%1 bytes)").arg(bytes->size());
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

ResultsWatch::ResultsWatch(QString folder)
    : m_folder(std::move(folder)) {
    m_working = read(ResultsFile::WorkingName);
    m_final = read(ResultsFile::FinalName);
    // With nothing remembered yet this cannot fail; it only records the kept copies already in the
    // folder.
    checkKept(std::nullopt, std::nullopt, false);
}

void ResultsWatch::beginRun(const StudentRecord* record) {
    // Not owned: the record must live until another beginRun call replaces the pointer.
    m_record = record;
    // Values left from the last run would make the new run's counters seem to go down.
    m_counters.fill(0);
}

std::optional<QByteArray> ResultsWatch::read(const char* name) const {
    const QString path = m_folder + QLatin1Char('/') + QLatin1String(name);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // A file that exists but cannot be opened must not look like a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

QString ResultsWatch::checkCounters() {
    if (!m_record)
        return {};
    // The cast is only for the call of counterLines; the values are just read.
    StudentRecord& r = const_cast<StudentRecord&>(*m_record);
    const auto counters = ResultsFile::counterLines(r);
    for (size_t i = 0; i + 1 < counters.size(); ++i) {
        const int value = counters[i]->value();
        if (value < m_counters[i])
            return QStringLiteral("counter of line %1 went down from %2 to %3")
                .arg(i + 4)
                .arg(m_counters[i])
                .arg(value);
        m_counters[i] = value;
    }
    if (r.testCorrect.value() > ResultsFile::TestQuestions)
        return QStringLiteral("testCorrect is %1").arg(r.testCorrect.value());
    return {};
}

QString ResultsWatch::checkKept(const std::optional<QByteArray>& wasWorking,
                                const std::optional<QByteArray>& working, bool renamed) {
    const QDir folder(m_folder);
    QMap<QString, QByteArray> kept;
    for (const QString& name : folder.entryList({QStringLiteral("Test-*.exe")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        kept[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // New names are allowed. For a name that is gone, value() gives an empty array, which differs
    // from the content remembered.
    for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it)
        if (kept.value(it.key()) != it.value())
            return QStringLiteral("\"%1\" changed or lost: was %2")
                .arg(it.key(), shownBytes(it.value()));
    const bool wasComplete = wasWorking && resultsLines(*wasWorking) &&
                             resultsLines(*wasWorking)->size() == ResultsFile::CompleteLines;
    // A complete file that was replaced or removed without the rename must turn up under a new
    // name with exactly its old bytes.
    if (wasComplete && working != wasWorking && !renamed) {
        bool found = false;
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            found = found || (!m_kept.contains(it.key()) && it.value() == *wasWorking);
        if (!found)
            return QStringLiteral("complete \"Test.txt\" %1 lost: not kept as Test-N.exe")
                .arg(shownBytes(wasWorking));
    }
    // Reached only when both rules hold, so a lost or changed copy is reported again at the next
    // look.
    m_kept = kept;
    return {};
}

QString ResultsWatch::check() {
    if (QString broken = checkCounters(); !broken.isEmpty())
        return broken;

    const std::optional<QByteArray> final = read(ResultsFile::FinalName);
    const std::optional<QByteArray> working = read(ResultsFile::WorkingName);
    const std::optional<QByteArray> wasWorking = m_working;
    const std::optional<QByteArray> wasFinal = m_final;
    m_working = working;
    // A lost "Test.exe" stays remembered, so its loss is reported at later looks too.
    m_final = final ? final : wasFinal;
    // A first "Test.exe" with the bytes of the last "Test.txt" is taken as the rename, and no kept
    // copy is then required.
    if (QString broken = checkKept(wasWorking, working, final && !wasFinal && final == wasWorking);
        !broken.isEmpty())
        return broken;

    if (wasFinal && final != wasFinal)
        return QStringLiteral("\"Test.exe\" %1: was %2, now %3")
            .arg(final ? QStringLiteral("changed") : QStringLiteral("lost"), shownBytes(wasFinal),
                 shownBytes(final));
    if (final && !wasFinal) {
        // Made by the rename of this run's complete "Test.txt".
        if (!resultsLines(*final) || resultsLines(*final)->size() != ResultsFile::CompleteLines)
            return QStringLiteral("\"Test.exe\" is not a complete results file: %1")
                .arg(shownBytes(final));
        // A prefix is enough, because the registration may have been completed and renamed between
        // two looks.
        if (!wasWorking || !final->startsWith(*wasWorking))
            return QStringLiteral("\"Test.exe\" %1 does not continue \"Test.txt\" %2")
                .arg(shownBytes(final), shownBytes(wasWorking));
        if (working != final)
            ++m_confirmations; // else counted when "Test.txt" was completed
    }
    if (working == wasWorking)
        return {};
    if (!working) {
        // Gone only by the rename to "Test.exe".
        if (!wasFinal && final && wasWorking && final->startsWith(*wasWorking))
            return {};
        return QStringLiteral("\"Test.txt\" lost: was %1").arg(shownBytes(wasWorking));
    }
    const auto lines = resultsLines(*working);
    if (!lines)
        return QStringLiteral("\"Test.txt\" holds what is not the record's lines: %1")
            .arg(shownBytes(working));
    if (lines->size() == ResultsFile::RegistrationLines) {
        // A registration without a run in progress is an error too, since there is no record to
        // compare it with.
        if (!m_record || *working != registrationBytes(*m_record))
            return QStringLiteral("\"Test.txt\" %1 is not the registration of this run")
                .arg(shownBytes(working));
        return {};
    }
    // Eleven lines: the registration's three, then this run's counters.
    const auto wasLines = wasWorking ? resultsLines(*wasWorking) : std::nullopt;
    // A complete file may only grow out of the three lines seen at the last look, with those bytes
    // unchanged in front.
    if (!wasLines || wasLines->size() != ResultsFile::RegistrationLines ||
        !working->startsWith(*wasWorking))
        return QStringLiteral("\"Test.txt\" became %1 from %2")
            .arg(shownBytes(working), shownBytes(wasWorking));
    ++m_confirmations;
    if (m_record) {
        StudentRecord& r = const_cast<StudentRecord&>(*m_record);
        const auto counters = ResultsFile::counterLines(r);
        // The record may have counted on since the file was written: 5 in the file passes against
        // 5 or 6 and fails against 4.
        for (size_t i = 0; i + 1 < counters.size(); ++i)
            if ((*lines)[qsizetype(i) + 3].toInt() > counters[i]->value())
                return QStringLiteral("line %1 of \"Test.txt\" holds %2, the record %3")
                    .arg(i + 4)
                    .arg(QString::fromLatin1((*lines)[qsizetype(i) + 3]))
                    .arg(counters[i]->value());
    }
    return {};
}
