/*
 * Tests the platform's base helpers: system error codes turned into error box texts and log
 * reasons, paths found in any case, the windows-1251 code page, random draws, and numbers to and
 * from text. Tests with a _data slot take their inputs and expected results from its table, and
 * the others build their own files or values. The working directory, the default locale, the
 * message handler and the fixed seed belong to the whole process, so a test that changes one sets
 * it again as it finishes; otherwise later tests would run under it.
 */
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace platform;

// Windows' file systems find a name in any case, so there a path stays as it was written.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
// Elsewhere two spellings can be two files, so a resolved path has to match the real name letter
// for letter.
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif
// Compares two paths under FileNameCase and shows both when they differ. Each argument is
// evaluated once, and the do-while makes the macro a single statement. QVERIFY2 returns from the
// function around it on failure, so the macro fits only functions that return void.
#define COMPARE_PATH(actual, expected)                                                             \
    do {                                                                                           \
        const QString a = (actual), e = (expected);                                                \
        QVERIFY2(QString::compare(a, e, FileNameCase) == 0,                                        \
                 qPrintable(QStringLiteral("%1, not %2").arg(a, e)));                              \
    } while (false)

class TestPlatformCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added. Renaming one of a pair without the other leaves the test without its
    // table.
    void errorKindsOfSystemCodes_data();
    void errorKindsOfSystemCodes();
    void errorBoxTexts_data();
    void errorBoxTexts();
    void fileErrorKeepsSystemReasonForTheLog();
    void pictureErrorTellsMissingFromBroken();

    void resolvesComponentsRegardlessOfCase();
    void prefersExactSpelling();
    void keepsUnmatchedComponentsAsWritten();
    void absolutePathsOfEitherForm_data();
    void absolutePathsOfEitherForm();
    void programFolderEndsWithSeparator();

    void windows1251Bytes_data();
    void windows1251Bytes();
    void windows1251RoundTripsEveryLetter();
    void unrepresentableBecomesQuestionMark();
    void cutCountsCharacters_data();
    void cutCountsCharacters();

    void fixedSeedRepeats();
    void drawsCoverTheirRange();

    void formatsGeneralFloat_data();
    void formatsGeneralFloat();
    void formatUsesLocaleSeparator();
    void conversionsAcceptNumbers();
    void conversionsRejectWithStandardText_data();
    void conversionsRejectWithStandardText();
};

// The data tables store ErrorKind through Qt's meta-type system. The macro has to stand outside
// any namespace and before the first column of this type.
Q_DECLARE_METATYPE(platform::ErrorKind)

void TestPlatformCore::errorKindsOfSystemCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<ErrorKind>("kind");
    QTest::newRow("missing") << ENOENT << ErrorKind::FileNotFound;
    // ENOTDIR says that a part of the path above the last one is not a folder, so nothing can lie
    // below it: that counts as a missing file too.
    QTest::newRow("missing folder") << ENOTDIR << ErrorKind::FileNotFound;
    QTest::newRow("denied") << EACCES << ErrorKind::FileAccessDenied;
    QTest::newRow("not permitted") << EPERM << ErrorKind::FileAccessDenied;
    QTest::newRow("read-only disk") << EROFS << ErrorKind::FileAccessDenied;
    QTest::newRow("disk full") << ENOSPC << ErrorKind::DiskFull;
    // This and the next two codes come from opening something other than a plain file: a folder
    // for writing, a symbolic link that loops or may not be followed, a pipe opened for writing
    // without waiting while nobody reads it.
    QTest::newRow("folder in the way") << EISDIR << ErrorKind::NotRegularFile;
    QTest::newRow("link in the way") << ELOOP << ErrorKind::NotRegularFile;
    QTest::newRow("pipe without reader") << ENXIO << ErrorKind::NotRegularFile;
    // An I/O error gets the general kind, whose text names no cause.
    QTest::newRow("disk failing") << EIO << ErrorKind::FileFailed;
}

void TestPlatformCore::errorKindsOfSystemCodes() {
    QFETCH(int, code);
    QFETCH(ErrorKind, kind);
    QCOMPARE(fileErrorKind(code), kind);
}

void TestPlatformCore::errorBoxTexts_data() {
    // {folder} and {path} stand for the folder and the whole path, as the student finds them.
    QTest::addColumn<ErrorKind>("kind");
    // What the subject holds depends on the kind: a path for files and pictures, the typed text
    // for numbers, nothing for an internal fault.
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    const QString results = QStringLiteral("Test.txt");
    const QString picture = QStringLiteral("Рисунки/r3.jpg");
    QTest::newRow("not found") << ErrorKind::FileNotFound << results
                               << QStringLiteral("Не найден файл «Test.txt» в папке «{folder}». "
                                                 "Сообщите преподавателю.");
    QTest::newRow("access denied")
        << ErrorKind::FileAccessDenied << results
        << QStringLiteral("Нет доступа к файлу «Test.txt» в папке «{folder}»: запись запрещена. "
                          "Сообщите преподавателю.");
    QTest::newRow("disk full") << ErrorKind::DiskFull << results
                               << QStringLiteral("Недостаточно места на диске для файла "
                                                 "«Test.txt» в папке «{folder}». Сообщите "
                                                 "преподавателю.");
    QTest::newRow("not a regular file")
        << ErrorKind::NotRegularFile << results
        << QStringLiteral(
               "Вместо файла «Test.txt» в папке «{folder}» стоит папка, ссылка или особый "
               "файл: записать в него нельзя. Сообщите преподавателю.");
    QTest::newRow("other file failure")
        << ErrorKind::FileFailed << results
        << QStringLiteral("Не удалось записать файл «Test.txt» в папке «{folder}». Сообщите "
                          "преподавателю.");
    QTest::newRow("picture missing")
        << ErrorKind::PictureMissing << picture
        << QStringLiteral("Не найден рисунок «{path}». Сообщите преподавателю.");
    QTest::newRow("picture broken") << ErrorKind::PictureBroken << picture
                                    << QStringLiteral("Не удалось открыть рисунок «{path}»: файл "
                                                      "повреждён или это не рисунок. Сообщите "
                                                      "преподавателю.");
    // The student can mend a number: no teacher.
    QTest::newRow("not a number") << ErrorKind::NotANumber << QStringLiteral("abc")
                                  << QStringLiteral("\"abc\" — не число.");
    // A blank counts as an empty field, so the text asks for a number instead of quoting the
    // space.
    QTest::newRow("empty, a number wanted") << ErrorKind::NotANumber << QStringLiteral(" ")
                                            << QStringLiteral("Поле не заполнено: введите число.");
    QTest::newRow("not an integer") << ErrorKind::NotAnInteger << QStringLiteral("4,5")
                                    << QStringLiteral("\"4,5\" — не целое число.");
    QTest::newRow("empty, an integer wanted")
        << ErrorKind::NotAnInteger << QString()
        << QStringLiteral("Поле не заполнено: введите целое число.");
    QTest::newRow("the program's own fault")
        << ErrorKind::Internal << QString()
        << QStringLiteral("Внутренняя ошибка программы. Сообщите преподавателю.");
}

void TestPlatformCore::errorBoxTexts() {
    QFETCH(ErrorKind, kind);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QTemporaryDir dir;
    // A dot marks the subject as a file name, which is then placed in the temporary folder. "abc",
    // " " and "4,5" have none and are passed as typed, so a new row with a number such as "4.5"
    // would wrongly become a path here.
    const QString path = subject.contains(QLatin1Char('.')) ? dir.filePath(subject) : subject;
    const QFileInfo info(path);
    // The files themselves are not created: the text has to come from the kind and the path. Rows
    // without placeholders are left untouched by the replacements.
    QString expected = text;
    expected.replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(info.absolutePath()));
    expected.replace(QStringLiteral("{path}"), QDir::toNativeSeparators(info.absoluteFilePath()));
    QCOMPARE(errorText(kind, path), expected);
    // The reason "why" must not show up in the message, which is the same text that errorText()
    // gives.
    QCOMPARE(Error(kind, path, QStringLiteral("why")).message(), expected);
}

void TestPlatformCore::fileErrorKeepsSystemReasonForTheLog() {
    QTemporaryDir dir;
    // The error is raised with a bare file name, so the working directory decides which absolute
    // path it has to carry.
    QVERIFY(QDir::setCurrent(dir.path()));
    try {
        throwFileError(ENOSPC, QStringLiteral("Test.txt"));
        QFAIL("no error raised");
    } catch (const Error& e) {
        QCOMPARE(e.kind(), ErrorKind::DiskFull);
        // Absolute at once: the box is shown later, perhaps from another working folder.
        QCOMPARE(e.subject(), QDir(dir.path()).absoluteFilePath(QStringLiteral("Test.txt")));
        QVERIFY2(e.message().startsWith(QStringLiteral("Недостаточно места")),
                 qPrintable(e.message()));
        QVERIFY2(e.reason().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(e.reason()));
        // what() carries the technical reason as UTF-8, not the text of the box.
        QCOMPARE(QString::fromUtf8(e.what()), e.reason());

        QStringList logged;
        // A Qt message handler is a plain function pointer, so the lambda cannot capture `logged`
        // and reaches it through this static pointer. The pointer is assigned separately because
        // the initialiser of a static runs only once.
        static QStringList* sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                // Other messages that arrive meanwhile must not disturb the count of one below.
                if (QLatin1String(context.category) == QLatin1String("lab.error"))
                    *sink << text;
            });
        logError(e);
        // The handler goes back before the checks: a failed check returns at once and would leave
        // a handler writing to a list that no longer exists.
        qInstallMessageHandler(previous);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(e.reason()) &&
                     logged[0].contains(QDir::toNativeSeparators(e.subject())),
                 qPrintable(logged[0]));
    }
    // Leaves the temporary folder before its destructor removes it, since Windows does not delete
    // a folder that is some process's current one.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestPlatformCore::pictureErrorTellsMissingFromBroken() {
    QTemporaryDir dir;
    // Neither this file nor the folders above it are created.
    const QString missing = dir.filePath(QStringLiteral("Рисунки/Button/vv3.bmp"));
    const QString broken = dir.filePath(QStringLiteral("r3.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name says picture and the content says otherwise, so a check of the extension or of mere
    // existence would not find this one broken.
    file.write("<html>no picture</html>");
    file.close();
    for (const auto& [path, kind] : {std::pair{missing, ErrorKind::PictureMissing},
                                     std::pair{broken, ErrorKind::PictureBroken}}) {
        try {
            // Only the path is passed, so the function has to find out by itself which of the two
            // kinds applies.
            throwPictureError(path);
            QFAIL("no error raised");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }
}

void TestPlatformCore::resolvesComponentsRegardlessOfCase() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("html")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Рисунки/Button")));
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // the end of the statement.
    QFile(dir.filePath(QStringLiteral("html/Tst.htm"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("Рисунки/Button/Z5.3.bmp"))).open(QIODevice::WriteOnly);

    // A leading backslash does not make the path absolute here: it is taken from the given folder.
    // "\HTML\Tst.htm" has to end up as html/Tst.htm, with the folder part in the spelling found on
    // disk.
    COMPARE_PATH(resolvePath(dir.path(), QStringLiteral("\\HTML\\Tst.htm")),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("html/Tst.htm"))));
    // The Cyrillic folder name differs in case too, so a comparison that folds only ASCII letters
    // would miss it.
    COMPARE_PATH(resolvePath(dir.path(), QStringLiteral("\\рисунки\\button\\z5.3.BMP")),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("Рисунки/Button/Z5.3.bmp"))));
    // A folder with a trailing slash and a name without a leading one must still join with exactly
    // one separator.
    COMPARE_PATH(resolvePath(dir.path() + QLatin1Char('/'), QStringLiteral("html\\tst.htm")),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("html/Tst.htm"))));
}

void TestPlatformCore::prefersExactSpelling() {
    QTemporaryDir dir;
    // Where case matters these are two files. A search that took the first match in any case would
    // answer both requests with the same file, and one of the two checks would fail.
    QFile(dir.filePath(QStringLiteral("a.htm"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("A.htm"))).open(QIODevice::WriteOnly);
    QCOMPARE(resolvePath(dir.path(), QStringLiteral("\\A.htm")),
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("A.htm"))));
    QCOMPARE(resolvePath(dir.path(), QStringLiteral("\\a.htm")),
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("a.htm"))));
}

void TestPlatformCore::keepsUnmatchedComponentsAsWritten() {
    QTemporaryDir dir;
    // Nothing is created in the folder, so no component has a match. The result must still be the
    // whole path, with its separators converted, so that a later error can name the file that was
    // expected.
    const QString resolved = resolvePath(dir.path(), QStringLiteral("\\html\\metod.htm"));
    QCOMPARE(resolved, QDir::toNativeSeparators(dir.filePath(QStringLiteral("html/metod.htm"))));
    // Resolving a path must not create the file either.
    QVERIFY(!QFile::exists(resolved));
}

void TestPlatformCore::absolutePathsOfEitherForm_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    // "%1" is a folder holding html/Tst.htm.
    QTest::newRow("this system's root") << "%1/HTML/tst.HTM"
                                        << "%1/html/Tst.htm";
    QTest::newRow("root, backslashes") << "%1\\html\\Tst.htm"
                                       << "%1/html/Tst.htm";
    // From here on the rows name drives and a share that need not exist, so they come back as
    // written but for the separators. A bare "D:" gains its root slash, and a share keeps both
    // leading slashes.
    QTest::newRow("drive") << "C:/Рисунки/S1.jpg"
                           << "C:/Рисунки/S1.jpg";
    QTest::newRow("drive, backslashes") << "C:\\Рисунки\\S1.jpg"
                                        << "C:/Рисунки/S1.jpg";
    QTest::newRow("drive only") << "D:"
                                << "D:/";
    QTest::newRow("share") << "//host/share/html/a.htm"
                           << "//host/share/html/a.htm";
}

void TestPlatformCore::absolutePathsOfEitherForm() {
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("html")));
    QVERIFY(QFile(dir.filePath(QStringLiteral("html/Tst.htm"))).open(QIODevice::WriteOnly));
    const QString folder = QDir::fromNativeSeparators(dir.path());
    // arg() puts the folder in place of %1 in both texts and leaves rows without the mark as they
    // are. Expected paths are written with forward slashes and converted here to the system's
    // form.
    COMPARE_PATH(resolveAbsolutePath(path.arg(folder)),
                 QDir::toNativeSeparators(resolved.arg(folder)));
}

void TestPlatformCore::programFolderEndsWithSeparator() {
    // Callers can append a file name directly only as long as the separator is there.
    QVERIFY(programFolder().endsWith(QDir::separator()));
    QCOMPARE(programPath(QStringLiteral("html\\lit.htm")),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/html/lit.htm")));
}

void TestPlatformCore::windows1251Bytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("Test 12") << QByteArray("Test 12");
    // The letters from А to я fill the bytes 0xC0 to 0xFF without a gap, so the two ends pin the
    // whole block. Ё and ё lie outside it and have a row of their own.
    QTest::newRow("first and last letter") << QStringLiteral("Ая") << QByteArray("\xC0\xFF");
    QTest::newRow("yo") << QStringLiteral("Ёё") << QByteArray("\xA8\xB8");
    QTest::newRow("sign and quotes") << QStringLiteral("№«»—") << QByteArray("\xB9\xAB\xBB\x97");
}

void TestPlatformCore::windows1251Bytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1251(text), bytes);
    QCOMPARE(fromWindows1251(bytes), text);
    QVERIFY(fitsWindows1251(text));
}

void TestPlatformCore::windows1251RoundTripsEveryLetter() {
    QString letters;
    // In Unicode this range is U+0410 to U+044F, 32 capitals and 32 small letters, hence the 64
    // bytes below. Ё and ё are not in it.
    for (char16_t c = u'А'; c <= u'я'; ++c)
        letters += QChar(c);
    const QByteArray bytes = toWindows1251(letters);
    QCOMPARE(bytes.size(), 64);
    QCOMPARE(bytes.count('?'), 0);
    QCOMPARE(fromWindows1251(bytes), letters);

    // Every byte of the upper half comes back as itself, and reads as the system's decoder
    // reads it where Qt has one.
    QStringDecoder system("windows-1251");
    // The counter is an int because a one-byte counter could never pass 0xFF and the loop would
    // not end. The 128 bytes include 0x98, to which the code page assigns no character; it too has
    // to become one character that turns back into the same byte.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = fromWindows1251(byte);
        QCOMPARE(text.size(), 1);
        QCOMPARE(toWindows1251(text), byte);
        if (system.isValid())
            QCOMPARE(text, system.decode(byte));
    }
    if (!system.isValid())
        qInfo("no system decoder for windows-1251: checked against the letters alone");
}

void TestPlatformCore::unrepresentableBecomesQuestionMark() {
    const QString text = QStringLiteral("Ли 中 😀");
    QVERIFY(!fitsWindows1251(text));
    // Л and и become 0xCB and 0xE8. The emoji takes two UTF-16 units but has to give one question
    // mark, so a conversion that went unit by unit would return one too many.
    QCOMPARE(toWindows1251(text), QByteArray("\xCB\xE8 ? ?"));
}

void TestPlatformCore::cutCountsCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("cut");
    const QString surname45 = QString(45, QChar(u'Щ'));
    QTest::newRow("45 letters") << surname45 << 40 << QString(40, QChar(u'Щ'));
    QTest::newRow("shorter stays") << QStringLiteral("Петров ") << 40 << QStringLiteral("Петров ");
    QTest::newRow("exactly the limit")
        << QString(40, QChar(u'a')) << 40 << QString(40, QChar(u'a'));
    // A character outside the basic plane is one character of the code page ("?").
    QTest::newRow("emoji counts one") << QStringLiteral("😀😀😀") << 2 << QStringLiteral("😀😀");
}

void TestPlatformCore::cutCountsCharacters() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, cut);
    // The limit counts characters, not UTF-16 units: three emoji are six units, and a limit of 2
    // has to leave four of them. Cutting by units would leave a single emoji.
    QCOMPARE(cutWindows1251(text, count), cut);
}

void TestPlatformCore::fixedSeedRepeats() {
    // While a fixed seed is set, seedFromClock() has to start from it and not from the time. Both
    // calls therefore begin the same sequence, and the two lists of 20 draws must be equal.
    Random::useFixedSeed(7u);
    Random::seedFromClock();
    QList<int> first;
    for (int i = 0; i < 20; ++i)
        first << Random::between(1, 40);
    Random::seedFromClock();
    QList<int> second;
    for (int i = 0; i < 20; ++i)
        second << Random::between(1, 40);
    // The fixed seed is lifted before the comparison, because a failed QCOMPARE returns at once
    // and later draws would stay predictable.
    Random::useFixedSeed(std::nullopt);
    QCOMPARE(second, first);
}

void TestPlatformCore::drawsCoverTheirRange() {
    // A given seed makes the outcome the same on each run. With 2000 draws over seven values, a
    // fair generator leaves one out with a chance too small to matter.
    Random::seed(11u);
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::between(0, 6);
        QVERIFY(v >= 0 && v <= 6);
        seen.insert(v);
    }
    // All of 0 to 6 turned up, so both bounds belong to the range.
    QCOMPARE(seen.size(), 7);
}

void TestPlatformCore::formatsGeneralFloat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2.0 << QStringLiteral("2");
    QTest::newRow("reading") << -33.5 - 0.3 + 0.0 << QStringLiteral("-33.8");
    // These decimals have no exact binary form, so a sum may be off in its last bits. Rounding to
    // 15 significant digits hides that, and the next row shows the same limit: one third is
    // written with 15 threes.
    QTest::newRow("sum with noise") << 2.9 - 0.1 + 0.2 << QStringLiteral("3");
    QTest::newRow("third") << 1.0 / 3.0 << QStringLiteral("0.333333333333333");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
}

void TestPlatformCore::formatsGeneralFloat() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatFloat(value), text);
}

void TestPlatformCore::formatUsesLocaleSeparator() {
    // Formatting and parsing are both expected to follow the default locale, so the comma has to
    // work in each direction.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString text = formatFloat(-13.7);
    const double back = toDouble(QStringLiteral("2,5"));
    // The locale is put back before the comparisons, since a failed one would leave the function
    // and let the later number tests run with a decimal comma.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, QStringLiteral("-13,7"));
    QCOMPARE(back, 2.5);
}

void TestPlatformCore::conversionsAcceptNumbers() {
    QCOMPARE(toInt(QStringLiteral("42")), 42);
    // A leading space is accepted.
    QCOMPARE(toInt(QStringLiteral(" -7")), -7);
    QCOMPARE(toDouble(QStringLiteral("-27.7")), -27.7);
}

void TestPlatformCore::conversionsRejectWithStandardText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QString>("message");
    // The box in Russian; the log keeps the platform's English.
    QTest::newRow("empty int") << QString() << true
                               << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("letters int") << QStringLiteral("4a") << true
                                 << QStringLiteral("'4a' is not a valid integer value");
    // The digits are valid but the value exceeds 2147483647, the largest 32-bit int. It has to be
    // refused with the same text as letters, not wrapped or clipped.
    QTest::newRow("too big int") << QStringLiteral("99999999999") << true
                                 << QStringLiteral("'99999999999' is not a valid integer value");
    QTest::newRow("letters float") << QStringLiteral("abc") << false
                                   << QStringLiteral("'abc' is not a valid floating point value");
    // Common parsers read "inf" as infinity, so a successful parse is not enough: the value has to
    // be finite.
    QTest::newRow("not finite") << QStringLiteral("inf") << false
                                << QStringLiteral("'inf' is not a valid floating point value");
}

void TestPlatformCore::conversionsRejectWithStandardText() {
    QFETCH(QString, text);
    QFETCH(bool, integer);
    QFETCH(QString, message);
    try {
        if (integer)
            toInt(text);
        else
            toDouble(text);
        QFAIL("no error raised");
    } catch (const Error& e) {
        // One error carries two texts: the reason in English for the log and the message in
        // Russian for the box. The subject is the input exactly as typed, from which errorText()
        // builds that message again.
        QCOMPARE(e.reason(), message);
        QCOMPARE(e.kind(), integer ? ErrorKind::NotAnInteger : ErrorKind::NotANumber);
        QCOMPARE(e.message(), errorText(e.kind(), text));
        QCOMPARE(e.subject(), text);
    }
}

// Runs with a QCoreApplication, so no display is needed. programFolder() is compared with
// applicationDirPath(), which needs that object to exist.
QTEST_GUILESS_MAIN(TestPlatformCore)
#include "tst_platform_core.moc"
