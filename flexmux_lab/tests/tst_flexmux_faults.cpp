/*
 * Drives the whole course through its windows while its files are spoiled, and checks the message
 * shown, the files left behind and that the menu still works. Three tables, registrationFaults(),
 * confirmationFaults() and dataFiles(), hold the cases as data and small functions; the test slots
 * of the class at the end fetch a row by its index and play it. A row lays a fresh working folder,
 * makes its fault, starts a Course under a MessageRecorder, clicks through it and compares. The
 * order matters: data is laid before the fault, and the recorder exists before the Course. Folder
 * permissions, the account's file in the temporary folder and the pages beside the program outlive
 * a single step, so they are put back or laid again.
 */
#include "bench/loopbackdialog.h"
#include "finaltest/finaltestwindow.h"
#include "finaltestdriver.h"
#include "platform/effectbutton.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/offline.h"
#include "platform/testing/workingfolder.h"
#include "resultswatch.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "smalldisk.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <optional>
#include <variant>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using platform::MessageRecorder;
using platform::testing::click;
using platform::testing::control;
using platform::testing::fileBytes;
using platform::testing::makeHardLink;
using platform::testing::makeSymlink;
using platform::testing::writeFile;
using Section = MenuWindow::Section;
using platform::ErrorKind;

namespace {

// Three name lines and eight number lines, the shape of a finished results file. Registration has
// to keep a Test.txt with these bytes under another name, whereas the row with 500 letters x
// expects no kept copy.
const QByteArray EarlierResults("\xC8\xE2\xE0\xED\xEE\xE2\r\n\xCF\xE5\xF2\xF0\r\n\xC3-1\r\n"
                                "1\r\n1\r\n2\r\n1\r\n1\r\n1\r\n1\r\n15\r\n");

// Permission rows are skipped for root, because the system lets root write where the mode bits
// forbid it and the expected error would not come.
bool runsAsRoot() {
#ifdef _WIN32
    return false;
#else
    // The effective user is asked, since that is the one file permissions are checked against.
    return ::geteuid() == 0;
#endif
}

// The error box's text about "Test.txt" in the working folder.
QString resultsError(ErrorKind kind) {
    // The path is built from the current folder at the time of the call. That is why the tables
    // hold an ErrorKind and not a finished text: they are built once, while the working folder
    // differs from row to row. Call it while the row's folder is current.
    return platform::errorText(kind, QDir::current().absoluteFilePath(QStringLiteral("Test.txt")));
}

// Makes a named pipe and tells whether it was made. The tables return this result, so false skips
// the row.
bool fifo(const QString& name) {
#ifdef _WIN32
    (void)name;
    return false;
#else
    return ::mkfifo(QFile::encodeName(name).constData(), 0644) == 0;
#endif
}

// A file of the student's account outside the course folder, which no link may let the
// course write.
const QByteArray AccountFile = "the account's own file\n";
// The name is the same for every row, so a test writes the file afresh when it needs it and
// removes it at its end.
QString accountFile() {
    return QDir::temp().absoluteFilePath(QStringLiteral("flexmux_faults_account.txt"));
}

// Start button, the three boxes, done button: the student's registration.
void registerWith(MenuWindow& menu, const QString& surname, const QString& name,
                  const QString& group) {
    // The boxes are filled between the two clicks: the first opens the registration, the last
    // hands the three texts over and makes the course write "Test.txt".
    click(&menu, "EffectButton10");
    control<QLineEdit>(&menu, "Edit1")->setText(surname);
    control<QLineEdit>(&menu, "Edit2")->setText(name);
    control<QLineEdit>(&menu, "Edit3")->setText(group);
    click(&menu, "EffectButton11");
}

// The menu still answers: help opens and says so in the caption, and closes again.
bool menuGoesOn(MenuWindow& menu) {
    // Visibility is checked first, because the clicks below would prove nothing on a menu that has
    // gone.
    if (!menu.isVisible() || !control(&menu, "EffectButton1")->isVisible())
        return false;
    click(&menu, "EffectButton6");
    // Read before the closing click, as the caption is what shows that help was open. Afterwards
    // Panel3 must be hidden again.
    const bool helped = menu.windowTitle() == QStringLiteral("Помощь");
    click(&menu, "EffectButton9");
    return helped && !control(&menu, "Panel3")->isVisible();
}

// The laid pages beside this test program, fresh for every test: tests take them away.
void layProgramPages() {
    // The copy is made from the "html" folder one level up, which stays untouched. The old copy
    // goes first, so a page that a test replaced by a folder or rewrote cannot survive into the
    // next row.
    const QString own = QCoreApplication::applicationDirPath() + QStringLiteral("/html");
    QDir(own).removeRecursively();
    platform::testing::WorkingFolder here(QCoreApplication::applicationDirPath());
    here.copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/../html"),
                QStringLiteral("html"));
}

// The pictures and pages the course reads from its working folder, as where it is started.
void layWorkingData(const platform::testing::WorkingFolder& folder) {
    // The pages are laid as "HTML" in capitals because the course names them so in the working
    // folder, as dataFiles() shows; on a file system that tells case apart, "html" would not be
    // found.
    const QString laid = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    folder.copyIn(laid + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
    folder.copyIn(laid + QStringLiteral("/html"), QStringLiteral("HTML"));
}

// One case of the results file's faults: the folder as the student finds it, the names typed
// and what the registration must end with.
struct RegistrationFault {
    // The rows fill these fields by position, so a new field belongs at the end with a default, or
    // every row has to be changed. The name becomes the test row's name.
    const char* name;
    // Makes the folder's fault; false when this system cannot make it (the row is skipped).
    std::function<bool(const QString& folder)> prepare;
    // Typed into the first box; the tests use the same name and group for every row. The record is
    // expected to hold its first 40 characters.
    QString surname;
    // Empty means that no message at all may appear, not merely that none about "Test.txt" may.
    std::optional<ErrorKind> error; // the error box's, about "Test.txt"
    // "Test.txt" afterwards: its bytes, "<missing>", or "<folder>"
    QByteArray working;
    // The texts reach the record only once the file is made.
    bool stored = true;
    // Set for rows whose fault is a permission. They are skipped for root and on Windows.
    bool needsNonRoot = false;
    // The folder is on a disk of this many kibibytes, filled up before the run.
    int fullDisk = 0;
    // Whatever else must hold afterwards; empty when it does, else what is wrong.
    std::function<QString(const QString& folder)> after = {};
};

// The account's file is unchanged and nothing was made outside the folder.
QString accountFileUntouched(const QString&) {
    // The file has to exist for this to pass, so rows that use this check write it even when their
    // link points elsewhere.
    if (fileBytes(accountFile()) != AccountFile)
        return QStringLiteral("the account's file was changed");
    // This is the target of the dangling links, or the folder their target would lie in. If the
    // course wrote through such a link, something would appear here.
    if (QFileInfo::exists(QDir::temp().absoluteFilePath(QStringLiteral("flexmux_faults_gone"))))
        return QStringLiteral("a file was made outside the course folder");
    return {};
}

// The earlier results are kept under `name`, and nothing else is named Test-*.exe.
std::function<QString(const QString&)> keptAs(const QString& name) {
    // Gives a check for RegistrationFault::after. The name is captured by copy, because the check
    // runs long after this function has returned.
    return [name](const QString& f) -> QString {
        if (fileBytes(f + QLatin1Char('/') + name) != EarlierResults)
            return name + QStringLiteral(" does not hold the earlier results");
        // The names come sorted, and the last one is compared. In the row that lays Test-2.exe
        // beforehand and expects Test-3.exe, both are in the list and the check passes; a
        // Test-4.exe beside them would fail it. The list is not empty here, since the file read
        // above matches the pattern as long as `name` does.
        const QStringList kept = QDir(f).entryList({QStringLiteral("Test-*.exe")}, QDir::Files);
        if (kept.last() != name)
            return QStringLiteral("kept as ") + kept.join(QStringLiteral(", "));
        return {};
    };
}

// The form of "Test.txt" right after registration: surname, name and group in Windows-1251, each
// line ended by CR LF, the last one too.
QByteArray lines(const QByteArray& a, const QByteArray& b, const QByteArray& c) {
    return a + "\r\n" + b + "\r\n" + c + "\r\n";
}

// Builds the table on the first call and hands out the same list afterwards, so an index taken in
// registrationFaults_data() still means the same row when the test runs.
const QList<RegistrationFault>& registrationFaults() {
    // Far beyond the 40 characters that are kept: the row expects 40 bytes D9, one for each kept
    // letter, and then the two other lines unchanged.
    static const QString longName(10000, QChar(u'Щ'));
    // "Ли", "Я" and "1", as the test types them, in Windows-1251 bytes: CB E8, DF and the digit.
    const QByteArray registered = lines("\xCB\xE8", "\xDF", "1");
    // Makes a `prepare` function that lays one file. The bytes are captured by copy, the name as a
    // pointer, so pass a string literal. It returns true, as writing a plain file is no reason to
    // skip a row.
    auto write = [](const char* name, QByteArray bytes) {
        return [name, bytes](const QString& f) {
            writeFile(f + QLatin1Char('/') + QLatin1String(name), bytes);
            return true;
        };
    };
    // Writes the account's file and returns its path, so a link can be made to it in the same
    // expression.
    auto account = [] {
        writeFile(accountFile(), AccountFile);
        return accountFile();
    };
    static const QList<RegistrationFault> faults = {
        {"no file before", nullptr, QStringLiteral("Ли"), {}, registered},
        {"earlier Test.txt emptied",
         write("Test.txt", QByteArray(500, 'x')),
         QStringLiteral("Ли"),
         {},
         registered},
        {"earlier Test.exe kept",
         write("Test.exe", EarlierResults),
         QStringLiteral("Ли"),
         {},
         registered},
        {"Test.exe a folder",
         [](const QString& f) { return QDir(f).mkdir("Test.exe"); },
         QStringLiteral("Ли"),
         {},
         registered},
        {"Test.txt a folder",
         [](const QString& f) {
             // Gives the comparison of "Test.exe" before and after something to hold on to: a
             // registration that fails must leave the earlier results alone too.
             writeFile(f + "/Test.exe", EarlierResults);
             return QDir(f).mkdir("Test.txt");
         },
         QStringLiteral("Ли"), ErrorKind::NotRegularFile, "<folder>", false},
        {"Test.txt a pipe",
         [](const QString& f) { return fifo(f + "/Test.txt"); },
         QStringLiteral("Ли"),
         ErrorKind::NotRegularFile,
         {},
         false},
        {"Test.txt a link to a file of the account",
         [=](const QString& f) { return makeSymlink(account(), f + "/Test.txt"); },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         accountFileUntouched},
        {"Test.txt a hard link to a file of the account",
         [=](const QString& f) { return makeHardLink(account(), f + "/Test.txt"); },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         accountFileUntouched},
        {"Test.txt a link into a missing folder",
         [=](const QString& f) {
             // The link does not point to this file; it is written because accountFileUntouched()
             // compares it afterwards.
             account();
             return makeSymlink(QDir::temp().absoluteFilePath("flexmux_faults_gone/Test.txt"),
                                f + "/Test.txt");
         },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         accountFileUntouched},
        {"Test.txt a dangling link out of the folder",
         [=](const QString& f) {
             // Again only for accountFileUntouched(). Here the target itself does not exist but
             // its folder does, so a write through the link could succeed and create it; in the
             // row above the target's folder is absent as well.
             account();
             return makeSymlink(QDir::temp().absoluteFilePath("flexmux_faults_gone"),
                                f + "/Test.txt");
         },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         accountFileUntouched},
        {"Test.txt uncollected results",
         write("Test.txt", EarlierResults),
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         keptAs(QStringLiteral("Test-2.exe"))},
        {"Test.txt uncollected results beside Test.exe and Test-2.exe",
         [](const QString& f) {
             // Both earlier names are taken, so the results in "Test.txt" must move on to
             // Test-3.exe. With "Test.txt" alone they go to Test-2.exe, and "Test.exe" is left
             // unused although it is free.
             writeFile(f + "/Test.exe", EarlierResults);
             writeFile(f + "/Test-2.exe", EarlierResults);
             writeFile(f + "/Test.txt", EarlierResults);
             return true;
         },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         false,
         0,
         keptAs(QStringLiteral("Test-3.exe"))},
        {"disk full", nullptr, QStringLiteral("Ли"), ErrorKind::DiskFull, QByteArray(), true, false,
         2048},
        {"disk full, uncollected results", write("Test.txt", EarlierResults), QStringLiteral("Ли"),
         ErrorKind::DiskFull, QByteArray(), true, false, 2048,
         keptAs(QStringLiteral("Test-2.exe"))},
        {"names outside Windows-1251",
         nullptr,
         QStringLiteral("李 Łódź 😀"),
         {},
         lines("? ??d? ?", "\xDF", "1")},
        {"names of 10,000 characters",
         nullptr,
         longName,
         {},
         lines(QByteArray(40, '\xD9'), "\xDF", "1")},
        // Left by another account: not its to empty, but the folder's to replace.
        {"Test.txt read-only",
         [](const QString& f) {
             // Written first, then made read-only. On POSIX systems replacing a file needs write
             // permission on its folder, not on the file, so the registration is expected to
             // succeed.
             writeFile(f + "/Test.txt", "old\r\n");
             return QFile::setPermissions(f + "/Test.txt", QFile::ReadOwner);
         },
         QStringLiteral("Ли"),
         {},
         registered,
         true,
         true},
        {"working folder read-only",
         [](const QString& f) {
             // Has to be written before the folder is closed to writing on the next line.
             writeFile(f + "/Test.exe", EarlierResults);
             // The execute permission stays, because without it nothing inside the folder could be
             // opened, not even the pictures, and the row would test something else.
             return QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
         },
         QStringLiteral("Ли"), ErrorKind::FileAccessDenied, "<missing>", false, true},
        {"working folder read-only, uncollected results",
         [](const QString& f) {
             // With the folder closed these results can be neither renamed nor replaced, so they
             // must still be there unchanged, with an error shown and no name stored.
             writeFile(f + "/Test.txt", EarlierResults);
             return QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
         },
         QStringLiteral("Ли"), ErrorKind::FileAccessDenied, EarlierResults, false, true},
    };
    return faults;
}

// Describes "Test.txt" in the words of the tables' `working` field. The folder is recognised
// first, as it has no bytes to read; the rest is left to fileBytes().
QByteArray workingState(const QString& folder) {
    const QFileInfo info(folder + QStringLiteral("/Test.txt"));
    if (info.isDir())
        return "<folder>";
    return fileBytes(info.filePath());
}

// A fault between registration and confirmation, or left in the folder from before: what
// the student sees on pressing yes, and what the folder holds afterwards.
struct ConfirmationFault {
    // Filled by position like RegistrationFault. The two functions part the faults by time:
    // `before` for what the folder holds when the course starts, `between` for what happens once
    // the registration has been written.
    const char* name;
    // Returns nothing, unlike `between`: a fault made here cannot cause the row to be skipped.
    std::function<void(const QString& folder)> before; // before the course starts
    // After the registration; false when this system cannot make the fault (row skipped).
    std::function<bool(const QString& folder)> between;
    // Typed at registration, which must succeed without a message in each of these rows.
    QString surname;
    // The dialog's text, or the error box's about "Test.txt"; neither for none.
    std::variant<std::monostate, QString, ErrorKind> message;
    // True also when the results stayed in "Test.txt" because "Test.exe" was taken or the renaming
    // failed: what counts is that they were written.
    bool written;       // the dialog went on to its written view
    // Left empty for the pipe and the links, where reading would wait for a writer or follow the
    // link.
    QByteArray working; // "Test.txt" afterwards, as workingState() tells it; empty: not read
    // "<missing>" also stands for a folder of that name, see the end of the test.
    QByteArray final;   // "Test.exe" afterwards
    bool needsNonRoot = false;
    int fullDisk = 0; // filled up after the registration: a disk of this many kibibytes
    std::function<QString(const QString& folder)> after = {};
};

// What the registration of "Ли", "Я", "1" writes; the confirmation adds the eight lines of
// Counters, which makes eleven.
const QByteArray Registered = "\xCB\xE8\r\n\xDF\r\n1\r\n";
// Lines 4 to 11 after one run of 15 right answers and no sheet checked.
const QByteArray Counters = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n15\r\n";
// Expected whenever the name "Test.exe" is taken, be it by a file, a folder or a dangling link.
// The text is compared whole, so a change of wording has to be made here too.
const QString BothKept =
    QStringLiteral("Результаты записаны в файл Test.txt: файл Test.exe уже есть и оставлен без "
                   "изменений. Сдайте преподавателю оба файла до новой регистрации.");
// Expected when the name is free but the folder refuses the renaming.
const QString NotRenamed =
    QStringLiteral("Результаты записаны в файл Test.txt, но переименовать его в Test.exe не "
                   "удалось. Сдайте преподавателю Test.txt до новой регистрации.");

const QList<ConfirmationFault>& confirmationFaults() {
    static const QString longName(10000, QChar(u'Щ'));
    const QByteArray complete = Registered + Counters;
    // Turns a function that makes something under a given name into a `between` fault. The
    // registered "Test.txt" is removed first, since a folder, pipe or link cannot be made under a
    // name in use. The result of `make` is passed on, so false skips the row.
    auto removeThen = [](std::function<bool(const QString&)> make) {
        return [make](const QString& f) {
            QFile::remove(f + "/Test.txt");
            return make(f + "/Test.txt");
        };
    };
    static const QList<ConfirmationFault> faults = {
        {"no fault", nullptr, nullptr, QStringLiteral("Ли"), {}, true, "<missing>", complete},
        {"Test.txt removed", nullptr, removeThen([](const QString&) { return true; }),
         QStringLiteral("Ли"), ErrorKind::FileNotFound, false, "<missing>", "<missing>"},
        {"Test.txt a folder", nullptr,
         removeThen([](const QString& name) { return QDir().mkdir(name); }), QStringLiteral("Ли"),
         ErrorKind::NotRegularFile, false, "<folder>", "<missing>"},
        {"Test.txt a pipe",
         nullptr,
         removeThen(fifo),
         QStringLiteral("Ли"),
         ErrorKind::NotRegularFile,
         false,
         {},
         "<missing>"},
        {"Test.txt a dangling link",
         [](const QString&) { writeFile(accountFile(), AccountFile); },
         removeThen([](const QString& name) {
             // Nothing exists at the target, so writing through the link would create a file
             // outside the course folder, which accountFileUntouched() would find.
             return makeSymlink(QDir::temp().absoluteFilePath("flexmux_faults_gone"), name);
         }),
         QStringLiteral("Ли"),
         ErrorKind::NotRegularFile,
         false,
         {},
         "<missing>",
         false,
         0,
         accountFileUntouched},
        {"Test.txt a link to a file of the account",
         [](const QString&) { writeFile(accountFile(), AccountFile); },
         removeThen([](const QString& name) { return makeSymlink(accountFile(), name); }),
         QStringLiteral("Ли"),
         ErrorKind::NotRegularFile,
         false,
         {},
         "<missing>",
         false,
         0,
         accountFileUntouched},
        {"Test.txt a hard link to a file of the account",
         [](const QString&) { writeFile(accountFile(), AccountFile); },
         removeThen([](const QString& name) { return makeHardLink(accountFile(), name); }),
         QStringLiteral("Ли"),
         ErrorKind::NotRegularFile,
         false,
         {},
         "<missing>",
         false,
         0,
         accountFileUntouched},
        {"earlier Test.exe", [](const QString& f) { writeFile(f + "/Test.exe", EarlierResults); },
         nullptr, QStringLiteral("Ли"), BothKept, true, complete, EarlierResults},
        {"Test.exe a folder", [](const QString& f) { QDir(f).mkdir("Test.exe"); }, nullptr,
         QStringLiteral("Ли"), BothKept, true, complete, "<missing>"},
        {"Test.exe a dangling link", nullptr,
         [](const QString& f) {
             // Needed by accountFileUntouched(), not by the link. The name "Test.exe" counts as
             // taken although reading it finds nothing, hence BothKept together with "<missing>".
             writeFile(accountFile(), AccountFile);
             return makeSymlink(QDir::temp().absoluteFilePath("flexmux_faults_gone"),
                                f + "/Test.exe");
         },
         QStringLiteral("Ли"), BothKept, true, complete, "<missing>", false, 0,
         accountFileUntouched},
        {"earlier Test.exe read-only",
         [](const QString& f) {
             // The read-only bit alone would not keep this file: on POSIX systems a rename
             // replaces it if the folder can be written. The row therefore expects the course to
             // leave it because it exists, which holds for root as well.
             writeFile(f + "/Test.exe", EarlierResults);
             QFile::setPermissions(f + "/Test.exe", QFile::ReadOwner);
         },
         nullptr, QStringLiteral("Ли"), BothKept, true, complete, EarlierResults},
        // The registration's block of the disk has room for the eight lines more.
        {"disk full",
         nullptr,
         nullptr,
         QStringLiteral("Ли"),
         {},
         true,
         "<missing>",
         complete,
         false,
         2048},
        {"names outside Windows-1251",
         nullptr,
         nullptr,
         QStringLiteral("李 Łódź 😀"),
         {},
         true,
         "<missing>",
         "? ??d? ?\r\n\xDF\r\n1\r\n" + Counters},
        {"names of 10,000 characters",
         nullptr,
         nullptr,
         longName,
         {},
         true,
         "<missing>",
         QByteArray(40, '\xD9') + "\r\n\xDF\r\n1\r\n" + Counters},
        {"working folder read-only", nullptr,
         [](const QString& f) {
             // "Test.txt" itself stays writable, so the results can still be added to it; renaming
             // changes the folder and is refused. That is why the row expects the complete lines
             // in "Test.txt" and NotRenamed.
             return QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
         },
         QStringLiteral("Ли"), NotRenamed, true, complete, "<missing>", true},
    };
    return faults;
}

// How a data file is spoiled.
enum class Spoil { Removed, Folder, Empty, Text, Truncated, Huge };

// The words end the test row's name after the file, as in "html\lit.htm removed".
const char* spoilWords(Spoil how) {
    switch (how) {
    case Spoil::Removed:
        return "removed";
    case Spoil::Folder:
        return "a folder";
    case Spoil::Empty:
        return "empty";
    case Spoil::Text:
        return "text";
    case Spoil::Truncated:
        return "cut short";
    case Spoil::Huge:
        return "claiming 40000 x 40000 pixels";
    }
    // No listed value gets here; the return is for the compiler, which does not take the switch as
    // covering every value.
    return "";
}

// Replaces a data file by its spoiled form. The original is read before it is removed, because
// Truncated needs its beginning, and a folder can be made under the name only once the file is
// gone.
void spoil(const QString& path, Spoil how) {
    const QByteArray original = fileBytes(path);
    QFile::remove(path);
    switch (how) {
    case Spoil::Removed:
        break;
    case Spoil::Folder:
        // A folder with the file's name: the path exists, but it cannot be read as a file.
        QDir().mkpath(path);
        break;
    case Spoil::Empty:
        writeFile(path, QByteArray());
        break;
    case Spoil::Text:
        writeFile(path, "<html><body>no picture here</body></html>\r\n");
        break;
    case Spoil::Truncated:
        // The beginning is genuine and the rest is gone. For a BMP the cut falls inside the
        // headers, which take 54 bytes in the usual form.
        writeFile(path, original.left(40));
        break;
    // The size claimed would need 40000 x 40000 x 3 bytes, about 4.8 GB, from a file of 54 bytes,
    // so a reader that reserves memory by the header alone is put to the test. The same bytes are
    // written under the .jpg names.
    case Spoil::Huge: {
        // A BMP header of 40000 x 40000 pixels, 24 bits, without the pixels.
        QByteArray bmp("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
        // Appends the number lowest byte first, as BMP stores it: 40000 is 9C40 in hexadecimal and
        // becomes 40 9C 00 00.
        auto put32 = [&bmp](quint32 v) {
            for (int i = 0; i < 4; ++i)
                bmp.append(char((v >> (8 * i)) & 0xff));
        };
        put32(40000);
        put32(40000);
        // The length is given because the literal contains zero bytes, at which it would otherwise
        // end. The header adds up to 18 + 4 + 4 + 4 + 24 = 54 bytes, the 36 in hexadecimal that it
        // names as the start of the pixels.
        bmp.append("\x01\0\x18\0", 4);
        bmp.append(QByteArray(24, '\0'));
        writeFile(path, bmp);
        break;
    }
    }
}

// A file the course opens, how the student makes the course open it, and whether the rest
// of the handler went as it should when the file is spoiled: skipped after the error box
// that names a picture, the viewer's error page for a page.
struct DataFile {
    // Written with backslashes; filePath() turns it into a real path. It also names the test row.
    const char* file; // as the course names it
    // Files beside the program are shared by all rows and laid again by init(); those in the
    // working folder belong to the row's own folder.
    bool program;     // beside the program, else in the working folder
    bool picture;     // a picture: the error box; else a page: the error page
    std::function<bool(Course&)> openAndCheck;
};

// Opens the loopback dialog over the bench and picks one scheme; true when the dialog then
// offers its confirm button as `confirmShown` says.
bool pickLoopback(Course& c, const char* option, bool confirmShown) {
    // Stays false if the bench never opens, so the function cannot report success without having
    // looked.
    bool asBefore = false;
    // Set up before the click below, because the bench is modal: that click returns only after the
    // window has closed, and all the work inside it is done by this function.
    platform::testing::ModalWatch bench(QStringLiteral("ResponseBenchWindow"), [&](QWidget* w) {
        click(w, "LoopbackButton");
        QWidget* dialog = &c.loopbackDialog();
        click(dialog, option);
        // Taken while the dialog is still open; once it is closed, both would read as hidden.
        asBefore =
            dialog->isVisible() && control(dialog, "ConfirmButton")->isVisible() == confirmShown;
        // The inner dialog closes first, then the bench is rejected, which lets the click that
        // opened it return.
        dialog->close();
        static_cast<QDialog*>(w)->reject();
    });
    click(&c.menu(), "EffectButton3");
    return bench.ok() && asBefore;
}

const QList<DataFile>& dataFiles() {
    // Completes one section and looks at the button of the next. `revealed` says whether that
    // button is expected despite the spoiled picture: yes after the introduction, no after the
    // theory, the bench and the task. After the final test `next` is 5, past the last section, so
    // no button is asked for.
    auto completes = [](Section section, int next, bool revealed) {
        return [=](Course& c) {
            c.menu().completeSection(section);
            return next > 4 || c.menu().sectionButton(Section(next))->isVisible() == revealed;
        };
    };
    // The bench is reached only after both sections; if the first fails, the second is not tried
    // and the row fails.
    auto toBench = [](Course& c) {
        return c.menu().completeSection(Section::Introduction) &&
               c.menu().completeSection(Section::Theory);
    };
    // The introduction from the menu, then one of its tabs.
    auto intro = [](const char* tab) {
        // With no tab given, the page shown on opening is the one checked.
        return [tab](Course& c) {
            c.menu().completeSection(Section::Introduction); // its button was shown anyway
            click(&c.menu(), "EffectButton1");
            if (tab)
                click(&c.intro(), tab);
            // Both are asked for: the window has to open in spite of the spoiled page, and the
            // viewer has to show its error page in the place of that page.
            return c.intro().isVisible() &&
                   control<platform::PageView>(&c.intro(), "WebBrowser1")->showsErrorPage();
        };
    };
    // The theory from the menu, then step `n` by the theory's own step handler.
    auto theoryStep = [](int n, bool page) {
        // Serves pages and pictures alike. For a page some visible view must show the error page;
        // for a picture it is enough that the window is still there, as missingData() checks the
        // error box.
        return [n, page](Course& c) {
            c.menu().completeSection(Section::Introduction);
            click(&c.menu(), "EffectButton2");
            auto show = [&c, n] { c.theory().knop(n); };
            // Step 1 is what the window shows on opening, so the handler is called from step 2 on.
            // It is called directly and not by a click, hence through runGuarded().
            if (n > 1)
                platform::runGuarded(show);
            if (!c.theory().isVisible())
                return false;
            if (!page)
                return true;
            // The window has several views, and hidden ones may hold pages of other steps, so just
            // those visible within it count.
            for (auto* view : c.theory().findChildren<platform::PageView*>())
                if (view->isVisibleTo(&c.theory()) && view->showsErrorPage())
                    return true;
            return false;
        };
    };
    // One step can open several files, each with its own row: step 4 opens both Tsdh.htm and
    // r2.jpg, and while one is spoiled the other is intact. The names keep the course's own
    // spelling, including the leading backslash and the case.
    static const QList<DataFile> files = {
        {"html\\Vved1.htm", true, false, intro(nullptr)},
        {"html\\Vved2.htm", true, false, intro("EffectButton1")},
        {"html\\Vved.htm", true, false, intro("EffectButton2")},
        {"html\\Sertif.htm", true, false, intro("EffectButton5")},
        {"html\\har.htm", true, false, theoryStep(1, true)},
        {"\\HTML\\Tst.htm", false, false, theoryStep(2, true)},
        {"\\HTML\\Tsdh.htm", false, false, theoryStep(4, true)},
        {"\\HTML\\Tpod.htm", false, false, theoryStep(5, true)},
        {"\\HTML\\Tvin.htm", false, false, theoryStep(6, true)},
        {"\\HTML\\Tchb.htm", false, false, theoryStep(7, true)},
        {"\\HTML\\Tmb.htm", false, false, theoryStep(8, true)},
        {"\\HTML\\Tats.htm", false, false, theoryStep(9, true)},
        {"\\HTML\\Ttranz.htm", false, false, theoryStep(10, true)},
        {"\\HTML\\24.htm", false, false, theoryStep(12, true)},
        {"\\Рисунки\\r2.jpg", false, true, theoryStep(4, false)},
        {"\\Рисунки\\r3.jpg", false, true, theoryStep(5, false)},
        {"\\Рисунки\\r4.jpg", false, true, theoryStep(6, false)},
        {"\\Рисунки\\r5.jpg", false, true, theoryStep(7, false)},
        {"\\Рисунки\\r6.jpg", false, true, theoryStep(8, false)},
        {"\\Рисунки\\r7.jpg", false, true, theoryStep(9, false)},
        {"\\Рисунки\\r8.jpg", false, true, theoryStep(10, false)},
        // Checked by the theory's set-up at start: the error box comes before registration.
        {"\\Рисунки\\r1.jpg", false, true, theoryStep(1, false)},
        {"\\Рисунки\\Button\\vv3.bmp", false, true, completes(Section::Introduction, 1, true)},
        {"\\Рисунки\\Button\\z2.3.bmp", false, true, completes(Section::Theory, 2, false)},
        {"\\Рисунки\\Button\\z3.3.bmp", false, true, completes(Section::Bench, 3, false)},
        {"\\Рисунки\\Button\\z4.3.bmp", false, true, completes(Section::Task, 4, false)},
        {"\\Рисунки\\Button\\Z5.3.bmp", false, true, completes(Section::FinalTest, 5, false)},
        {"html\\lit.htm", true, false,
         [](Course& c) {
             // Help must open under its usual caption even though its page cannot be shown.
             click(&c.menu(), "EffectButton6");
             return control<platform::PageView>(&c.menu(), "WebBrowser1")->showsErrorPage() &&
                    c.menu().windowTitle() == QStringLiteral("Помощь");
         }},
        // The local loopback's scheme: without it, no confirm button.
        {"\\Рисунки\\S1.jpg", false, true,
         [=](Course& c) { return toBench(c) && pickLoopback(c, "LocalLoopback", false); }},
        {"\\Рисунки\\S2.jpg", false, true,
         [=](Course& c) { return toBench(c) && pickLoopback(c, "RemoteLoopback", false); }},
    };
    return files;
}

// Finds the file to spoil. Names in the working folder begin with a backslash that becomes the
// separator, so "\HTML\24.htm" gives the folder followed by "/HTML/24.htm"; names beside the
// program have none, and a slash is added.
QString filePath(const DataFile& file, const QString& folder) {
    QString path = QString::fromUtf8(file.file);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return file.program ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + path
                        : folder + path;
}

} // namespace

// Lets Spoil be a column of the test data. It has to stand outside the unnamed namespace, as the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(Spoil)

class TestFlexmuxFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();

    void registrationFaults_data();
    void registrationFaults();
    void confirmationFaults_data();
    void confirmationFaults();
    void missingData_data();
    void missingData();
    void pagesStayLocal();
};

// Qt Test calls this before each data row, not just once per test, so what missingData() spoils
// beside the program is whole again for the next row.
void TestFlexmuxFaults::init() {
    layProgramPages();
}

// Runs once after the last test and covers them all: whichever page or window tried to reach the
// network, the attempt shows up here.
void TestFlexmuxFaults::cleanupTestCase() {
    QCOMPARE(platform::testing::networkAttempts(), QStringList());
}

void TestFlexmuxFaults::registrationFaults_data() {
    // The rows carry an index and not the fault itself, whose functions would need a registered
    // type to be stored in a column.
    QTest::addColumn<int>("index");
    // The leading colons are needed: inside the class the plain name means the test slot, which
    // hides the table's function.
    const auto& faults = ::registrationFaults();
    for (int i = 0; i < faults.size(); ++i)
        QTest::newRow(faults[i].name) << i;
}

// Plays one registration on a prepared folder. Rows that this account or system cannot set up are
// skipped, not failed.
void TestFlexmuxFaults::registrationFaults() {
    QFETCH(int, index);
    const RegistrationFault& fault = ::registrationFaults()[index];
    if (fault.needsNonRoot && runsAsRoot())
        QSKIP("runs as root, whom permissions do not stop");
#ifdef _WIN32
    if (fault.needsNonRoot)
        QSKIP(
            "a POSIX permission: a folder's read-only attribute does not stop writing on Windows");
#endif
    // Declared before `place`, so that it is destroyed after it: the working folder lies on this
    // disk and has to be finished with first.
    std::optional<SmallDisk> disk;
    if (fault.fullDisk) {
        disk.emplace(fault.fullDisk);
        // Not every machine allows a small disk to be mounted; the reason is given with the skip.
        if (!disk->mounted())
            QSKIP(qPrintable(disk->reason()));
    }
    std::optional<platform::testing::WorkingFolder> place;
    if (disk)
        place.emplace(disk->path());
    else
        place.emplace();
    const platform::testing::WorkingFolder& folder = *place;
    // Laid before the fault, since a folder made read-only or a filled disk would take no more
    // files.
    layWorkingData(folder);
    if (fault.prepare && !fault.prepare(folder.path()))
        QSKIP("this system cannot make that fault (no such links or pipes here)");
    // Filled last, when the course's data and the earlier results are already on it, so that the
    // first thing to find no room is the course itself.
    if (disk)
        QVERIFY(disk->fill());
    // Read after the fault is made and before the course starts. Registration must not touch
    // "Test.exe", whatever it is.
    const QByteArray earlierFinal = fileBytes(folder.path(QStringLiteral("Test.exe")));

    // Created before the course, so that a box shown while it starts is caught too.
    MessageRecorder messages;
    {
        // The inner block ends the course before the last checks, which then see the folder as the
        // finished program leaves it.
        Course course;
        registerWith(course.menu(), fault.surname, QStringLiteral("Я"), QStringLiteral("1"));
        QCOMPARE(messages.texts(),
                 fault.error ? QStringList{resultsError(*fault.error)} : QStringList());
        // An empty expectation means not read, see the rows for the pipe and the full disk.
        if (!fault.working.isEmpty())
            QCOMPARE(workingState(folder.path()), fault.working);
        // Stored, cut, once the file is made, even when writing it fails.
        QCOMPARE(course.record().surname, fault.stored ? fault.surname.left(40) : QString());
        QVERIFY(menuGoesOn(course.menu()));
        // Counted a second time, because opening and closing help must not have added a box.
        QCOMPARE(messages.messages().size(), fault.error ? 1 : 0);
    }
    // Undoes the read-only rows: entries of a folder without write permission cannot be deleted.
    // For other rows it changes nothing that matters.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fileBytes(folder.path(QStringLiteral("Test.exe"))), earlierFinal);
    if (fault.after) {
        const QString wrong = fault.after(folder.path());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // Leaves no account's file behind for the next row to find; where there was none, the call
    // simply fails.
    QFile::remove(accountFile());
}

void TestFlexmuxFaults::confirmationFaults_data() {
    QTest::addColumn<int>("index");
    const auto& faults = ::confirmationFaults();
    for (int i = 0; i < faults.size(); ++i)
        QTest::newRow(faults[i].name) << i;
}

// Plays the course from registration to the confirmed results, with the fault made before the
// start or after the registration.
void TestFlexmuxFaults::confirmationFaults() {
    QFETCH(int, index);
    const ConfirmationFault& fault = ::confirmationFaults()[index];
    if (fault.needsNonRoot && runsAsRoot())
        QSKIP("runs as root, whom permissions do not stop");
#ifdef _WIN32
    if (fault.needsNonRoot)
        QSKIP(
            "a POSIX permission: a folder's read-only attribute does not stop writing on Windows");
#endif
    std::optional<SmallDisk> disk;
    if (fault.fullDisk) {
        disk.emplace(fault.fullDisk);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->reason()));
    }
    std::optional<platform::testing::WorkingFolder> place;
    if (disk)
        place.emplace(disk->path());
    else
        place.emplace();
    const platform::testing::WorkingFolder& folder = *place;
    layWorkingData(folder);
    // Runs before the course exists, so the course meets these files at its start.
    if (fault.before)
        fault.before(folder.path());

    MessageRecorder messages;
    {
        Course course;
        MenuWindow& menu = course.menu();
        registerWith(menu, fault.surname, QStringLiteral("Я"), QStringLiteral("1"));
        // A fault laid beforehand must not disturb the registration; otherwise the message checked
        // at the end could not be told from an earlier one.
        QCOMPARE(messages.texts(), QStringList());
        // The final test opens after the four sections before it. They are completed directly,
        // without playing them.
        for (Section done : {Section::Introduction, Section::Theory, Section::Bench, Section::Task})
            QVERIFY(menu.completeSection(done));
        // Made here, when "Test.txt" has been written and the course is still running, so that the
        // confirmation is the first to meet it.
        if (fault.between && !fault.between(folder.path()))
            QSKIP("this system cannot make that fault (no such links or pipes here)");
        // Filled after the registration, so "Test.txt" already has its place on the disk, and the
        // row expects the results to be written.
        if (disk)
            QVERIFY(disk->fill());

        bool written = false;
        bool leftToMenu = false;
        // Both watches are set before the click that starts the test, since that click does not
        // return until the modal windows are closed. This one confirms the results, then leaves
        // for the menu.
        platform::testing::ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
            click(dialog, "EffectButton3");
            click(dialog, "EffectButton1");
            // The yes button disappears once the results are written. If it is still there,
            // writing failed, and the no button below leads back to the view that has the exit.
            written = !control(dialog, "EffectButton1")->isVisible();
            if (!written)
                click(dialog, "EffectButton4"); // no: back to the results
            // Noted before the click, which closes the dialog: the student must have a way out
            // after a failure too.
            leftToMenu = control(dialog, "EffectButton2")->isVisible();
            click(dialog, "EffectButton2");
        });
        platform::testing::ModalWatch test(QStringLiteral("FinalTestWindow"), [](QWidget* window) {
            // Answers every question correctly, which gives the 1 and the 15 at the end of
            // Counters: one run, fifteen right answers.
            for (int position = 1; position <= RunLength; ++position)
                finaltest::play(window, finaltest::Move::Right);
        });
        click(&menu, "EffectButton5");
        // The test window is checked before the results dialog, because the dialog follows from
        // it; the earlier failure is the one worth reading.
        QVERIFY2(test.ok(), qPrintable(test.failure()));
        QVERIFY2(result.ok(), qPrintable(result.failure()));
        QCOMPARE(written, fault.written);
        QVERIFY(leftToMenu);
        // Stays empty when the row names neither a text nor an error, and then no message may have
        // appeared.
        QStringList message;
        if (const auto* text = std::get_if<QString>(&fault.message))
            message << *text;
        else if (const auto* kind = std::get_if<ErrorKind>(&fault.message))
            message << resultsError(*kind);
        QCOMPARE(messages.texts(), message);
        QVERIFY(!course.finalTest().isVisible());
        QVERIFY(menuGoesOn(menu));
    }
    // Gives back what the read-only row took, before the folder is read and cleared.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!fault.working.isEmpty())
        QCOMPARE(workingState(folder.path()), fault.working);
    // A folder named "Test.exe" is reported as "<missing>", since no results file was made there;
    // the row with that folder relies on it.
    const QFileInfo final(folder.path(QStringLiteral("Test.exe")));
    QCOMPARE(final.isDir() ? QByteArray("<missing>") : fileBytes(final.filePath()), fault.final);
    if (fault.after) {
        const QString wrong = fault.after(folder.path());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QFile::remove(accountFile());
}

void TestFlexmuxFaults::missingData_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Spoil>("how");
    const auto& files = dataFiles();
    for (int i = 0; i < files.size(); ++i) {
        // A page is removed or replaced by a folder; spoiling its contents would test little, as a
        // browser shows nearly any text. A picture has to be decoded, so it gets four ways more,
        // six in all.
        QList<Spoil> ways{Spoil::Removed, Spoil::Folder};
        if (files[i].picture)
            ways << Spoil::Empty << Spoil::Text << Spoil::Truncated << Spoil::Huge;
        for (Spoil how : ways)
            QTest::addRow("%s %s", files[i].file, spoilWords(how)) << i << how;
    }
}

// Spoils one file and makes the course open it. A picture must bring one error box that names the
// file, a page none at all, and the menu must work afterwards in both cases.
void TestFlexmuxFaults::missingData() {
    QFETCH(int, index);
    QFETCH(Spoil, how);
    const DataFile& file = dataFiles()[index];
    platform::testing::WorkingFolder folder;
    layWorkingData(folder);
    const QString path = filePath(file, folder.path());
    // Done before the course is created, because r1.jpg is already checked while it starts.
    spoil(path, how);

    MessageRecorder messages;
    Course course;
    registerWith(course.menu(), QStringLiteral("Ли"), QStringLiteral("Я"), QStringLiteral("1"));
    const bool asBefore = file.openAndCheck(course);
    if (file.picture) {
        // Also guards the two lines below: the macro leaves the test when the count differs, so
        // the first message is there to be read.
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
        QVERIFY2(messages.texts()[0].contains(QFileInfo(path).fileName()),
                 qPrintable(messages.texts()[0]));
    } else {
        QCOMPARE(messages.texts(), QStringList());
    }
    // Checked after the messages, so that an unexpected error text is reported rather than a bare
    // false.
    QVERIFY(asBefore);
    QVERIFY(menuGoesOn(course.menu()));
}

void TestFlexmuxFaults::pagesStayLocal() {
    // Without the guard the empty list of network attempts at the end would prove nothing.
    QVERIFY2(platform::testing::networkGuardInPlace(), "the network guard is not in place");
    platform::testing::WorkingFolder folder;
    layWorkingData(folder);
    const QString pages = QCoreApplication::applicationDirPath() + QStringLiteral("/html/");
    // Replaces the help page beside the program; init() lays the real one again before the next
    // test.
    writeFile(pages + QStringLiteral("lit.htm"),
              platform::testing::pageLinkingAway(QStringLiteral("two.htm")));
    writeFile(pages + QStringLiteral("two.htm"), "<html><body>two</body></html>");

    MessageRecorder messages;
    Course course;
    // Empty names are enough here, as the registration only opens the way to the menu.
    registerWith(course.menu(), QString(), QString(), QString());
    click(&course.menu(), "EffectButton6");
    click(&course.menu(), "EffectButton8");
    auto* browser = control<platform::PageView>(&course.menu(), "WebBrowser1");
    // Compared with the page after each click on an address that leads away; it must not change.
    const QString home = browser->currentPath();
    QVERIFY(!browser->showsErrorPage());
    for (const QString& link : platform::testing::addressesAway()) {
        // A failure here means that the click itself could not be made, which has to be told apart
        // from a link that was clicked and refused.
        QVERIFY2(platform::testing::clickLink(browser, link), qPrintable(link));
        QCOMPARE(browser->currentPath(), home);
    }
    // The counterpart: a link to a page beside this one must work, or the unchanged page above
    // might just mean that no link does anything.
    QVERIFY(platform::testing::clickLink(browser, QStringLiteral("two.htm")));
    QVERIFY2(browser->currentPath().endsWith(QStringLiteral("two.htm")),
             qPrintable(browser->currentPath()));
    QCOMPARE(messages.texts(), QStringList());
    // Asked here as well as in cleanupTestCase(), so that an attempt made by these links is
    // reported under this test.
    QCOMPARE(platform::testing::networkAttempts(), QStringList());
}

// The class is declared in a source file, so the moc output included below is what supplies its
// meta-object code.
QTEST_MAIN(TestFlexmuxFaults)
#include "tst_flexmux_faults.moc"
