/*
 * Drives real top-level windows, message boxes and dialogs through the platform helpers and checks
 * what they do to activation, blocking and window ties. A call that opens a modal window returns
 * after that window has closed, so a test sets up a ModalWatch first; its callback acts and
 * measures while the window is up, and the results are compared afterwards through captured
 * locals. The same executable has a second role: started with a special argument, it becomes the
 * foreign application that one test needs to take the activation away.
 */
#include "platform/activation.h"
#include "platform/error.h"
#include "platform/messages.h"
#include "platform/testing/modal.h"
#include "platform/windows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using platform::testing::BlockWatch;
using platform::testing::ModalWatch;
using platform::testing::onDesktop;

namespace {

// A top-level window that counts its activations.
struct Watched {
    // The handler holds a pointer to this object, so a Watched has to stay where it was built; its
    // QWidget member already rules out copying and moving.
    explicit Watched(const QString& name) {
        window.setObjectName(name);
        window.setWindowTitle(name);
        window.resize(200, 100);
        platform::onActivation(&window, [this] { ++activations; });
    }
    QWidget window;
    int activations = 0;
};

// The tests compare counts straight after this call, so it must not return before the activation
// has been handled.
void activate(QWidget& w) {
    platform::testing::activateAndSettle(w);
}

// A dialog that will not go: its reject does nothing.
class Stubborn : public QDialog {
public:
    // QDialog sends both Escape and close() through reject(), so with an empty body neither ends
    // the dialog; accept() and done() still would.
    void reject() override {}
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data supplies rows to the slot of the same name, which runs once per row.
class TestPlatformWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowAfterAnotherWindowIsActivated();
    void returnFromOwnBoxIsNoActivation_data();
    void returnFromOwnBoxIsNoActivation();
    void returnFromAnotherApplication();
    void failingHandlerDoesNotStopTheOthers();
    void boxIsWideEnoughForItsCaption_data();
    void boxIsWideEnoughForItsCaption();

    void modalWatchActsAndSeesTheClose();
    void modalWatchFailsInsteadOfHanging();
    void modalWatchReportsAWindowThatNeverCame();

    void modelessWindowWorksOverAModalOne();
    void modelessWindowIsFreedWhenTheModalOneCloses();
    void modalOpenedFromTheModelessOneMakesNoCircle();
    void modalOverItsOwnRiderMakesNoRing();

    void cleanup();
};

// Qt Test calls this after each test row, also when a failed check made the test return early. A
// sink living on a test's stack is therefore unset before the next test can show a message.
void TestPlatformWindows::cleanup() {
    platform::setMessageSink(nullptr);
}

void TestPlatformWindows::windowAfterAnotherWindowIsActivated() {
    Watched a(QStringLiteral("A")), b(QStringLiteral("B"));
    activate(a.window);
    activate(b.window);
    QCOMPARE(b.activations, 1);
    activate(a.window);
    // A has been activated twice but counts 1: when it first became active, no other window of the
    // program had been active before it. The full run is A (0), B (1), A (1), B (2).
    QCOMPARE(a.activations, 1);
    activate(b.window);
    QCOMPARE(b.activations, 2);
    // Asked again while already active: nothing changed hands.
    activate(b.window);
    QCOMPARE(b.activations, 2);
}

void TestPlatformWindows::returnFromOwnBoxIsNoActivation_data() {
    // The number picks the branch in the test: 0 is showSystemMessage, 1 is showMessage, anything
    // else is showError.
    QTest::addColumn<int>("kind");
    QTest::newRow("system message") << 0;
    QTest::newRow("plain message") << 1;
    QTest::newRow("error box") << 2;
}

void TestPlatformWindows::returnFromOwnBoxIsNoActivation() {
    QFETCH(int, kind);
    Watched other(QStringLiteral("Other")), w(QStringLiteral("W"));
    activate(other.window);
    activate(w.window);
    QCOMPARE(w.activations, 1);

    // Must exist before the box opens, because the Return key that closes the box has to be sent
    // while the call below is still waiting.
    ModalWatch watch({}, [](QWidget* box) {
        QTest::qWait(50); // the box takes the activation
        QTest::keyClick(box, Qt::Key_Return);
    });
    if (kind == 0)
        platform::showSystemMessage(QStringLiteral("Результат"), QStringLiteral("Неправильно"));
    else if (kind == 1)
        platform::showMessage(QStringLiteral("Сначала"));
    else
        platform::showError(QStringLiteral("File not found"));
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    if (onDesktop())
        QTRY_VERIFY(w.window.isActiveWindow()); // the desktop gave it back
    // The count is expected not to change, so time is left for a wrong activation to arrive;
    // comparing at once could pass too early.
    QTest::qWait(100);
    QCOMPARE(w.activations, 1);

    // The next window of the program still counts.
    activate(other.window);
    activate(w.window);
    // The box added nothing, and going from Other to W adds one: 1 becomes 2.
    QCOMPARE(w.activations, 2);
}

void TestPlatformWindows::returnFromAnotherApplication() {
    if (!onDesktop())
        QSKIP("another application can take the activation only on a desktop");
    Watched theory(QStringLiteral("Theory")), task(QStringLiteral("Task"));
    activate(theory.window);
    activate(task.window);
    QCOMPARE(task.activations, 1);

    // Another application takes the activation and gives it back by ending.
    auto visitOtherApplication = [](QWidget& comeBackTo) {
        QProcess other;
        // The child is this same executable; main() sees the argument and shows a window that
        // quits by itself.
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--other-application")});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!comeBackTo.isActiveWindow(), 10000);
        QVERIFY(other.waitForFinished(10000));
        activate(comeBackTo);
    };
    visitOtherApplication(task.window);
    QCOMPARE(task.activations, 1); // task, another application, task: no activation

    activate(theory.window);
    // Theory was the active window before this visit, so the desktop may hand the activation back
    // to it when the other process ends. That return must add nothing, hence the count is taken
    // beforehand.
    const int theoryBefore = theory.activations;
    visitOtherApplication(task.window);
    QCOMPARE(theory.activations, theoryBefore);
    // theory, another application, task: the task's activation counts.
    QCOMPARE(task.activations, 2);
}

void TestPlatformWindows::failingHandlerDoesNotStopTheOthers() {
    struct Sink : platform::MessageSink {
        QStringList errors;
        void systemMessage(const QString&, const QString&) override {}
        void plainMessage(const QString&) override {}
        // Collects the text, as no ModalWatch is set up here to close a real box.
        void errorBox(const QString& text) override { errors << text; }
    } sink;
    platform::setMessageSink(&sink);
    Watched a(QStringLiteral("A")), b(QStringLiteral("B"));
    // B now has two handlers, the counter from Watched and this one. A has just the counter, so
    // the single expected error can come from B alone.
    platform::onActivation(&b.window, [] { throw std::runtime_error("broken"); });
    activate(a.window);
    activate(b.window);
    // A fault of the program itself: the box says so, the log keeps "broken".
    QCOMPARE(sink.errors, QStringList{platform::errorText(platform::ErrorKind::Internal, {})});
    QCOMPARE(b.activations, 1);
}

void TestPlatformWindows::boxIsWideEnoughForItsCaption_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    // The system message gets its caption from the caller. The other two rows expect the
    // application title, so their text must match the one the test sets.
    QTest::newRow("system message") << 0 << QStringLiteral("Результат");
    QTest::newRow("plain message") << 1 << QStringLiteral("Маком-МХ");
    QTest::newRow("error box") << 2 << QStringLiteral("Маком-МХ");
}

// A short text must not make a box too narrow for its caption and the title bar's buttons.
void TestPlatformWindows::boxIsWideEnoughForItsCaption() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));
    int width = 0;
    int wanted = 0;
    QString title;
    ModalWatch watch({}, [&](QWidget* box) {
        QFont bold = box->font();
        bold.setBold(true);
        // The least width accepted: a caption 60 pixels wide in bold asks for a box of at least
        // 160.
        wanted = QFontMetrics(bold).horizontalAdvance(caption) + 100;
        width = box->width();
        title = box->windowTitle();
        // Comes last because it closes the box; the font, width and title have to be read before
        // that.
        QTest::keyClick(box, Qt::Key_Return);
    });
    if (kind == 0)
        platform::showSystemMessage(caption, QStringLiteral("OK"));
    else if (kind == 1)
        platform::showMessage(QStringLiteral("Да"));
    else
        platform::showError(QStringLiteral("Нет"));
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    // Checked before the width, since the wanted width was worked out from this caption and means
    // nothing for a box with another title.
    QCOMPARE(title, caption);
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
}

// A window left open over a modal one, still tied to it and active when the modal one opens
// again: the modal one is not tied back to it, which would make a ring of owners.
void TestPlatformWindows::modalOverItsOwnRiderMakesNoRing() {
    QDialog modal;
    modal.setObjectName(QStringLiteral("Modal"));
    modal.resize(300, 200);
    QWidget rider;
    rider.setObjectName(QStringLiteral("Rider"));
    rider.resize(150, 100);
    // winId() creates the native window; until then windowHandle() may be null and there is
    // nothing to tie.
    rider.winId();
    modal.winId();
    rider.windowHandle()->setTransientParent(modal.windowHandle());
    // openModal ties its dialog to the active window, so the rider must be active for the ring to
    // be possible at all. tie() then walks from the rider to the modal window, recognises its own
    // dialog and refuses.
    activate(rider);
    // Starts as true so that the last check fails if the callback never runs.
    bool ring = true;
    ModalWatch watch(QStringLiteral("Modal"), [&](QWidget*) {
        int depth = 0;
        const QWindow* w = modal.windowHandle()->transientParent();
        // Ends at null when there is no ring. Had the modal window been tied to the rider, the
        // walk would go from rider to modal and stop there. The limit of 8 ends it in a ring that
        // leaves the modal window out.
        for (; w && w != modal.windowHandle() && depth < 8; w = w->transientParent())
            ++depth;
        ring = w == modal.windowHandle();
        modal.reject();
    });
    platform::openModal(&modal);
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QVERIFY(!ring);
}

void TestPlatformWindows::modalWatchActsAndSeesTheClose() {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Ok"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ModalWatch watch(QStringLiteral("Dialog"), [](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Ok")), Qt::LeftButton);
    });
    // Accepted can come only from the button's clicked signal, so this result shows that the
    // watch's action ran inside the loop.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(watch.window(), &dialog);
}

void TestPlatformWindows::modalWatchFailsInsteadOfHanging() {
    Stubborn dialog;
    dialog.setObjectName(QStringLiteral("Stubborn"));
    ModalWatch watch(
        QStringLiteral("Stubborn"), [](QWidget*) {}, 300);
    dialog.exec(); // comes back: the watch closed it
    // The two answers differ on purpose: acted() tells that the callback ran, while ok() also
    // needs the window to have closed.
    QVERIFY(watch.acted());
    QVERIFY(!watch.ok());
    QVERIFY2(watch.failure().contains(QLatin1String("did not close")), qPrintable(watch.failure()));
}

void TestPlatformWindows::modalWatchReportsAWindowThatNeverCame() {
    ModalWatch watch(
        QStringLiteral("Absent"), [](QWidget*) { QFAIL("nothing to act on"); }, 200);
    // No dialog runs a loop here, so the test waits through the watch itself.
    QVERIFY(!watch.wait());
    QVERIFY(!watch.acted());
    QVERIFY2(watch.failure().contains(QLatin1String("never came")), qPrintable(watch.failure()));
}

void TestPlatformWindows::modelessWindowWorksOverAModalOne() {
    QWidget view; // made before the modal window, owned here alone
    view.setObjectName(QStringLiteral("View"));
    view.resize(200, 100);
    auto* press = new QPushButton(QStringLiteral("Press"), &view);
    int presses = 0;
    connect(press, &QPushButton::clicked, [&presses] { ++presses; });
    const BlockWatch block(&view);

    QDialog modal;
    modal.setObjectName(QStringLiteral("Modal"));
    ModalWatch watch(QStringLiteral("Modal"), [&](QWidget* m) {
        platform::showOver(&view, m);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!block.blocked());
        // Tests the effect as well as the state: the press is counted after the loop has ended.
        QTest::mouseClick(press, Qt::LeftButton);
        static_cast<QDialog*>(m)->accept();
    });
    modal.exec();
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(presses, 1);
    QCOMPARE(view.parentWidget(), nullptr); // one owner throughout
}

void TestPlatformWindows::modelessWindowIsFreedWhenTheModalOneCloses() {
    QWidget view;
    view.resize(200, 100);
    {
        QDialog modal;
        modal.setObjectName(QStringLiteral("Modal"));
        ModalWatch watch(QStringLiteral("Modal"), [&](QWidget* m) {
            platform::showOver(&view, m);
            static_cast<QDialog*>(m)->accept();
        });
        modal.exec();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
        QVERIFY(view.isVisible());
        // accept() hides the dialog, and the event filter that showOver put on it clears the tie
        // at that Hide. The dialog object still exists here, so it is the hiding and not the
        // destruction that frees the view.
        QCOMPARE(view.windowHandle()->transientParent(), nullptr);
    }
    {
        // Shown the usual way, the same view would be blocked: the test above means it.
        const BlockWatch block(&view);
        // show() does nothing to a window already visible, and blocking is settled when a window
        // is shown, so the view has to be hidden first.
        view.hide();
        QDialog modal;
        modal.setObjectName(QStringLiteral("Modal"));
        bool blockedThen = false;
        ModalWatch watch(QStringLiteral("Modal"), [&](QWidget* m) {
            view.show();
            QTest::qWait(20);
            blockedThen = block.blocked();
            static_cast<QDialog*>(m)->accept();
        });
        modal.exec();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
        QVERIFY(blockedThen);
    }
    // The modal window is gone; the view lives on and still works.
    QVERIFY(view.isVisible());
    // With no modal window showOver skips the tying and just brings the view to the front.
    platform::showOver(&view, nullptr);
    QVERIFY(view.isVisible());
}

// The modeless window was active when the modal one opened, so the modal one is tied to it;
// shown over the modal one, it must not end up as its own transient's transient.
void TestPlatformWindows::modalOpenedFromTheModelessOneMakesNoCircle() {
    QWidget view;
    view.setObjectName(QStringLiteral("View"));
    view.resize(200, 100);
    view.show();
    // tie() takes the active window and refuses an invisible one, so the view must be both shown
    // and active before openModal.
    activate(view);
    const BlockWatch block(&view);
    QDialog modal;
    modal.setObjectName(QStringLiteral("Modal"));
    QList<QWindow*> chain;
    ModalWatch watch(QStringLiteral("Modal"), [&](QWidget* m) {
        platform::showOver(&view, m);
        // openModal tied the modal window to the view; showOver gives the modal window the view's
        // former transient parent, here none, and then ties the view to it. The chain is view,
        // modal. A circle would fill the list to 5 entries and fail the comparison instead of
        // looping for ever.
        for (QWindow* w = view.windowHandle(); w && chain.size() < 5; w = w->transientParent())
            chain << w;
        static_cast<QDialog*>(m)->accept();
    });
    // Not plain exec(): openModal makes the tie to the view that this case starts from.
    platform::openModal(&modal);
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(chain, (QList<QWindow*>{view.windowHandle(), modal.windowHandle()}));
    QVERIFY(!block.blocked());
}

int main(int argc, char* argv[]) {
    // The other application of returnFromAnotherApplication: a window that takes the
    // activation for a moment.
    if (argc > 1 && QByteArray(argv[1]) == "--other-application") {
        QApplication app(argc, argv);
        QLabel other(QStringLiteral("another application"));
        other.resize(300, 100);
        platform::bringToFront(&other);
        // Long enough for the waiting test to notice the lost activation, and well inside its
        // 10000 ms limit for the process to end.
        QTimer::singleShot(700, &app, &QCoreApplication::quit);
        return app.exec();
    }
    QApplication app(argc, argv);
    TestPlatformWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_windows.moc"
