/*
 * Drives the result dialog as a student would, by clicking its buttons while it is showing, and
 * judges it by the controls that are visible, the files in the working folder, the messages and
 * the signals. `Fixture` registers a student, which leaves three lines in Test.txt; confirming in
 * the dialog appends eight more and renames the file to Test.exe. `Fixture::show` runs a test's
 * actions inside one showing and reports whether that showing went as planned. Most failures are
 * caught by `MessageRecorder`, while the last test lets a real error box open. `RefusingFolder`
 * produces the case where the rename cannot make its new name.
 */
#include "platform/error.h"
#include "platform/messagerecorder.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "platform/windows.h"
#include "shell/resultdialog.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using platform::MessageRecorder;
using platform::testing::click;
using platform::testing::control;
using platform::testing::fileBytes;
using platform::testing::ModalWatch;

namespace {

// Placed at `place`: its frame there. Under a window manager that frames the window after
// the move, Qt may for a while know only the inside, one frame's width and title away.
bool placedAt(const QWidget* w, QPoint place) {
    // pos() counts the window frame and geometry() leaves it out, so either one standing at
    // `place` will do.
    if (w->pos() == place || w->geometry().topLeft() == place)
        return true;
    // The allowance goes one way, right and down: for a place of 200,200 a position of 204,228
    // passes, and 196,200 does not.
    const QPoint off = w->pos() - place;
    return QGuiApplication::platformName() == QLatin1String("xcb") && off.x() >= 0 &&
           off.y() >= 0 && off.x() <= 10 && off.y() <= 40;
}

QString placeOf(const QWidget* w) {
    return QStringLiteral("frame at %1,%2, inside at %3,%4")
        .arg(w->pos().x())
        .arg(w->pos().y())
        .arg(w->geometry().x())
        .arg(w->geometry().y());
}

// The two messages differ in what the student must hand in: both files when Test.exe was already
// there, Test.txt alone when the rename failed for another reason.
const QString BothFilesKept =
    QStringLiteral("Результаты записаны в файл Test.txt: файл Test.exe уже есть и оставлен без "
                   "изменений. Сдайте преподавателю оба файла до новой регистрации.");
const QString NotRenamed =
    QStringLiteral("Результаты записаны в файл Test.txt, но переименовать его в Test.exe не "
                   "удалось. Сдайте преподавателю Test.txt до новой регистрации.");

// Which of the dialog's views is up, told from its controls' visibility.
QString view(QWidget* dialog) {
    QStringList shown;
    // The order of this list is the order of the names in the strings compared below, so a change
    // here must be made there too.
    for (const char* name : {"Label1", "Label2", "EffectButton2", "EffectButton3", "Label3DF1",
                             "EffectButton1", "EffectButton4"}) {
        // isVisibleTo leaves the dialog's own visibility out of account, so the answer would be
        // the same for a hidden dialog.
        if (control(dialog, name)->isVisibleTo(dialog))
            shown << QLatin1String(name);
    }
    const QString all = shown.join(u' ');
    if (all == QLatin1String("Label1 Label2 EffectButton2 EffectButton3"))
        return QStringLiteral("results");
    if (all == QLatin1String("Label1 Label2 EffectButton2"))
        return QStringLiteral("written");
    if (all == QLatin1String("Label3DF1 EffectButton1 EffectButton4"))
        return QStringLiteral("confirmation");
    // An unexpected mix names its controls in the failure text. With none of them visible the
    // result is "other: " alone, which the activation test relies on.
    return QStringLiteral("other: ") + all;
}

int lineCount(const QString& path) {
    // Counts finished lines: text after the last CR LF is not counted, and a missing file has
    // none.
    return int(fileBytes(path).count("\r\n"));
}

// A registered student in a folder of their own, and the result dialog.
struct Fixture {
    // Registration creates Test.txt in the folder, so each test starts from a file of three lines
    // and a record with one test start.
    Fixture() {
        results.registerStudent(QStringLiteral("Орлова"), QStringLiteral("Анна"),
                                QStringLiteral("МЭС-22"));
        record.testStarts = Counter(1);
    }
    QString txt() const { return folder.path(QStringLiteral("Test.txt")); }
    QString exe() const { return folder.path(QStringLiteral("Test.exe")); }

    // One showing, with `act` run on the dialog once it is up and active.
    bool show(const std::function<void(QWidget*)>& act, const QString& right = QStringLiteral("R"),
              const QString& wrong = QStringLiteral("W")) {
        // The watch is set up before the dialog is shown, because showResults does not return
        // until the dialog has closed; `act` therefore has to close it.
        ModalWatch watch(QStringLiteral("ResultDialog"), [&](QWidget* w) {
            // Activation has an effect of its own on this dialog: it can take the confirmation
            // away. Waiting for it first keeps a late one from undoing what `act` has clicked.
            QVERIFY(QTest::qWaitForWindowActive(w));
            act(w);
        });
        dialog.showResults(right, wrong);
        // A check that fails inside `act` leaves just that function, though Qt Test still marks
        // the test as failed. The return value covers the showing itself, so callers wrap it in
        // QVERIFY.
        if (!watch.ok())
            qWarning("%s", qPrintable(watch.failure()));
        return watch.ok();
    }

    // The order of these members matters. The folder is ready before anything writes and is
    // removed last, and `results` and `dialog` take references to members declared above them.
    platform::testing::WorkingFolder folder;
    StudentRecord record;
    ResultsFile results{record};
    ResultDialog dialog{record, results};
};

// Makes the working folder refuse new names while it lives; the files in it stay writable.
class RefusingFolder {
public:
    // Tries the immutable flag first and falls back to taking away write permission. Either step
    // may fail without notice, and off Linux neither is tried, so a test must ask refuses() before
    // it relies on the folder.
    explicit RefusingFolder(const QString& path)
        : m_path(QFile::encodeName(path)) {
#ifdef __linux__
        // An administrator passes every permission check, but not an immutable folder.
        const int fd = open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The present flags are read first so that the immutable bit is added to them and the
        // others stay set. Setting it needs privileges and a file system that supports it; without
        // these m_immutable stays false.
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            const int immutable = flags | FS_IMMUTABLE_FL;
            m_immutable = ioctl(fd, FS_IOC_SETFLAGS, &immutable) == 0;
        }
        if (fd >= 0)
            close(fd);
        // Mode 0555 takes away the right to create, rename or delete entries in the folder. Files
        // already there keep their own modes, so Test.txt can still be appended to.
        if (!m_immutable)
            m_readOnly = chmod(m_path.constData(), 0555) == 0;
#endif
    }
    // Undoes just the step that succeeded. This has to happen before the temporary folder is
    // deleted, since nothing can be removed from it until then.
    ~RefusingFolder() {
#ifdef __linux__
        if (m_immutable) {
            const int fd = open(m_path.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            // The flags are read again, so that clearing the one bit leaves the rest as they are
            // now.
            if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                close(fd);
        }
        if (m_readOnly)
            chmod(m_path.constData(), 0755);
#endif
    }
    // Whether a new name is refused indeed.
    bool refuses() const {
        // Tries it out rather than trusting the two members: a mode of 0555, for one, does not
        // stop an administrator. A probe that could be created is removed again, so the folder is
        // left as it was.
        QFile probe(QFile::decodeName(m_path + "/probe"));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    QByteArray m_path;
    // At most one of these two becomes true, because the mode is changed only after the flag could
    // not be set.
    bool m_immutable = false;
    bool m_readOnly = false;
};

} // namespace

class TestResultDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewsThroughOneRunOfTheProgram();
    void writeFailureKeepsTheConfirmation();
    void notRenamedTellsWhereTheResultsAre_data();
    void notRenamedTellsWhereTheResultsAre();
    void closeBoxLeavesTheResultsForNextTime_data();
    void closeBoxLeavesTheResultsForNextTime();
    void menuButtonLeavesTheTest_data();
    void menuButtonLeavesTheTest();
    void activationFromAnotherWindowOfTheProgram();
    void ownErrorBoxClosingIsNoActivation();
};

void TestResultDialog::viewsThroughOneRunOfTheProgram() {
    Fixture f;
    // Collects the messages raised while it lives, so that the test can check their text, kind and
    // number.
    MessageRecorder messages;
    QCOMPARE(f.dialog.size(), QSize(441, 227));
    QVERIFY(!f.dialog.isVisible());
    // The bytes as registration left them, to show later that nothing was written before the
    // confirmation and that the lines were appended after these.
    const QByteArray registered = fileBytes(f.txt());

    QVERIFY(f.show(
        [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Результат"));
            // A window manager may move the window some time after it is shown, so the place is
            // polled rather than read once.
            QTRY_VERIFY2(placedAt(d, QPoint(200, 200)), qPrintable(placeOf(d)));
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("Правильно отвечено: 9"));
            QCOMPARE(control<QLabel>(d, "Label2")->text(),
                     QStringLiteral("Неправильно отвечено: 6"));
            QCOMPARE(view(d), QStringLiteral("results"));
            // Goes to the confirmation and back several times; the two checks after the loop show
            // that asking alone writes nothing and makes no Test.exe.
            for (int i = 0; i < 3; ++i) {
                click(d, "EffectButton3");
                QCOMPARE(view(d), QStringLiteral("confirmation"));
                click(d, "EffectButton4");
                QCOMPARE(view(d), QStringLiteral("results"));
            }
            QCOMPARE(fileBytes(f.txt()), registered);
            QVERIFY(!QFile::exists(f.exe()));

            // Set while the dialog is already open, so the 9 in the file below proves that the
            // record is read at the moment of writing.
            f.record.testCorrect = Counter(9);
            click(d, "EffectButton3");
            click(d, "EffectButton1");
            QCOMPARE(view(d), QStringLiteral("written"));
            click(d, "EffectButton2");
        },
        QStringLiteral("Правильно отвечено: 9"), QStringLiteral("Неправильно отвечено: 6")));
    // The rename leaves one name. After the three registered lines come six zero checks, one test
    // start and nine right answers.
    QVERIFY(!QFile::exists(f.txt()));
    QCOMPARE(fileBytes(f.exe()),
             registered + QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n9\r\n"));

    // Every later showing of this run of the program: lines and menu, no writing.
    f.dialog.setWindowTitle(QStringLiteral("moved"));
    // Title and place are spoilt on purpose, so that the next showing has to set both again to
    // pass.
    f.dialog.move(20, 30);
    QVERIFY(f.show([&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Результат"));
        QTRY_VERIFY2(placedAt(d, QPoint(200, 200)), qPrintable(placeOf(d)));
        QCOMPARE(view(d), QStringLiteral("written"));
        click(d, "EffectButton2");
    }));
    // Still 3 + 8 lines: a second append would have made 19.
    QCOMPARE(lineCount(f.exe()), 11);
    QVERIFY(messages.messages().isEmpty());
}

void TestResultDialog::writeFailureKeepsTheConfirmation() {
    Fixture f;
    MessageRecorder messages;
    // Taken away after the registration, so the confirmation finds no file to append to.
    QVERIFY(QFile::remove(f.txt()));
    QVERIFY(f.show([&](QWidget* d) {
        click(d, "EffectButton3");
        click(d, "EffectButton1");
        QCOMPARE(messages.texts(),
                 QStringList{platform::errorText(platform::ErrorKind::FileNotFound,
                                                 QFileInfo(f.txt()).absoluteFilePath())});
        QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
        QCOMPARE(view(d), QStringLiteral("confirmation"));
        // The confirmation stays up after the failure, so the student can try again; a second try
        // fails the same way and gives a second message.
        click(d, "EffectButton1");
        QCOMPARE(messages.texts().size(), 2);
        QCOMPARE(view(d), QStringLiteral("confirmation"));
        click(d, "EffectButton4");
        QCOMPARE(view(d), QStringLiteral("results"));
        click(d, "EffectButton2");
    }));
    // A failed confirmation must not create the file it missed, because that file would lack the
    // student's three lines.
    QVERIFY(!QFile::exists(f.txt()));
    QVERIFY(!QFile::exists(f.exe()));
}

void TestResultDialog::notRenamedTellsWhereTheResultsAre_data() {
    QTest::addColumn<bool>("earlierTestExe");
    QTest::addColumn<QString>("message");
    QTest::newRow("Test.exe of an earlier student") << true << BothFilesKept;
    QTest::newRow("folder refuses the new name") << false << NotRenamed;
}

void TestResultDialog::notRenamedTellsWhereTheResultsAre() {
    QFETCH(bool, earlierTestExe);
    QFETCH(QString, message);
    Fixture f;
    MessageRecorder messages;
    const QByteArray earlier("earlier\r\n");
    // Optional because one of the two rows needs it, and so that it can be lifted before the end
    // of the test.
    std::optional<RefusingFolder> refusing;
    if (earlierTestExe) {
        platform::testing::writeFile(f.exe(), earlier);
    } else {
        refusing.emplace(f.folder.path());
        if (!refusing->refuses())
            QSKIP("this folder cannot be made to refuse new names here");
    }
    QString viewAtMessage;
    // Notes the view at the moment the message comes. The confirmation is still up then, and
    // "written" follows once the message is done with.
    messages.onMessage = [&](const MessageRecorder::Message&) { viewAtMessage = view(&f.dialog); };
    QVERIFY(f.show([&](QWidget* d) {
        click(d, "EffectButton3");
        click(d, "EffectButton1");
        QCOMPARE(view(d), QStringLiteral("written"));
        click(d, "EffectButton2");
    }));
    // Lifted before the checks below, so that one of them failing cannot leave the folder locked.
    refusing.reset();
    QCOMPARE(messages.texts(), QStringList{message});
    // The results did reach Test.txt, so this is a plain message and not an error, unlike the one
    // for a missing file.
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Plain);
    QCOMPARE(viewAtMessage, QStringLiteral("confirmation"));
    // The append comes before the rename: all 3 + 8 lines are there although the new name could
    // not be had.
    QCOMPARE(lineCount(f.txt()), 11);
    QCOMPARE(QFile::exists(f.exe()), earlierTestExe);
    if (earlierTestExe)
        QCOMPARE(fileBytes(f.exe()), earlier);
}

void TestResultDialog::closeBoxLeavesTheResultsForNextTime_data() {
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("nextView");
    // A count of 3 means the registration alone and 11 means that the results were appended; the
    // test also picks the file to look in by it.
    QTest::addColumn<int>("lines");
    QTest::newRow("asking for the confirmation")
        << QStringList{"EffectButton3"} << QStringLiteral("results") << 3;
    QTest::newRow("showing the results") << QStringList{} << QStringLiteral("results") << 3;
    QTest::newRow("after writing")
        << QStringList{"EffectButton3", "EffectButton1"} << QStringLiteral("written") << 11;
}

void TestResultDialog::closeBoxLeavesTheResultsForNextTime() {
    QFETCH(QStringList, pressed);
    QFETCH(QString, nextView);
    QFETCH(int, lines);
    Fixture f;
    MessageRecorder messages;
    QSignalSpy left(&f.dialog, &ResultDialog::testLeft);
    QVERIFY(f.show([&](QWidget* d) {
        for (const QString& name : pressed)
            click(d, name.toLatin1().constData());
        // Closing the window is not the menu button: it must not send testLeft.
        d->close();
    }));
    QCOMPARE(left.size(), 0);
    // Eleven lines are sought in Test.exe, because writing has renamed the file by then.
    QCOMPARE(lineCount(lines == 11 ? f.exe() : f.txt()), lines);

    // The view after closing depends on whether the results were written: an abandoned
    // confirmation starts again from the results, and a finished one stays "written".
    QVERIFY(f.show([&](QWidget* d) {
        QCOMPARE(view(d), nextView);
        click(d, "EffectButton2");
    }));
    QVERIFY(messages.messages().isEmpty());
}

void TestResultDialog::menuButtonLeavesTheTest_data() {
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("signalled");
    const QStringList left{QStringLiteral("test left")};
    // Both signals are sent, with "test left" first; 14 right answers give just that one, so the
    // pass mark lies at 15.
    QTest::newRow("15 right") << 15 << (left + QStringList{QStringLiteral("test passed")});
    QTest::newRow("14 right") << 14 << left;
    QTest::newRow("none right") << 0 << left;
}

void TestResultDialog::menuButtonLeavesTheTest() {
    QFETCH(int, correct);
    QFETCH(QStringList, signalled);
    Fixture f;
    f.record.testCorrect = Counter(quint8(correct));
    QStringList seen;
    connect(&f.dialog, &ResultDialog::testLeft, this, [&] {
        // The handler looks at the dialog's visibility, so a signal sent before the dialog is
        // hidden gives another text and fails the comparison.
        seen << (f.dialog.isVisible() ? QStringLiteral("test left while open")
                                      : QStringLiteral("test left"));
    });
    connect(&f.dialog, &ResultDialog::testPassed, this,
            [&] { seen << QStringLiteral("test passed"); });
    QVERIFY(f.show([&](QWidget* d) { click(d, "EffectButton2"); }));
    QCOMPARE(seen, signalled);
    // Leaving by the menu button without confirming appends nothing.
    QCOMPARE(lineCount(f.txt()), 3);
}

void TestResultDialog::activationFromAnotherWindowOfTheProgram() {
    Fixture f;
    QWidget other;
    other.setObjectName(QStringLiteral("Other"));
    other.resize(200, 100);
    platform::bringToFront(&other);
    // The other window is made active before the dialog is shown, so that it can take the
    // activation back later.
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // Shown without its modal loop, so that another window can take the activation.
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Результат"));
    click(&f.dialog, "EffectButton3");
    QCOMPARE(view(&f.dialog), QStringLiteral("confirmation"));
    f.dialog.move(40, 60);
    // The move has to be finished before the activation changes hands; otherwise a late one could
    // undo the return to 200,200 checked below.
    QTRY_COMPARE(f.dialog.pos(), QPoint(40, 60));

    // The activation goes away and comes back. Its return must put the dialog back at 200,200 and
    // take the confirmation down.
    platform::bringToFront(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    platform::bringToFront(&f.dialog);
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QTRY_VERIFY2(placedAt(&f.dialog, QPoint(200, 200)), qPrintable(placeOf(&f.dialog)));
    // Only the confirmation goes; nothing comes back in its place.
    QCOMPARE(view(&f.dialog), QStringLiteral("other: "));
    f.dialog.hide();
}

void TestResultDialog::ownErrorBoxClosingIsNoActivation() {
    // The real error box, not the recorder: on a desktop, its closing hands the activation
    // back to the dialog.
    Fixture f;
    // With Test.txt gone, the confirmation is sure to raise an error box.
    QVERIFY(QFile::remove(f.txt()));
    QString after;
    QVERIFY(f.show([&](QWidget* d) {
        click(d, "EffectButton3");
        d->move(40, 60);
        QTRY_COMPARE(d->pos(), QPoint(40, 60));
        // The watch is set before the click that opens the box, because that click does not return
        // until the box has been closed by the Return key.
        ModalWatch box({}, [](QWidget* w) {
            QTest::qWait(50);
            QTest::keyClick(w, Qt::Key_Return);
        });
        click(d, "EffectButton1");
        QVERIFY2(box.ok(), qPrintable(box.failure()));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTRY_VERIFY(d->isActiveWindow()); // the desktop gave the activation back
        // Leaves time for a late activation to take effect. Were it treated like one from another
        // window, the view would be "other: " and the dialog would be back at 200,200.
        QTest::qWait(100);
        after = view(d);
        QCOMPARE(d->pos(), QPoint(40, 60));
        // Back to the results first, and then the menu button closes the dialog so that the
        // showing can end.
        click(d, "EffectButton4");
        click(d, "EffectButton2");
    }));
    QCOMPARE(after, QStringLiteral("confirmation"));
}

QTEST_MAIN(TestResultDialog)
#include "tst_resultdialog.moc"
