// The desktop's keyboard and mouse rules, on small windows of their own.
#include "platform/activation.h"
#include "platform/desktoprules.h"
#include "platform/effectbutton.h"
#include "platform/testing/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using platform::testing::activateAndSettle;

namespace {

// A window as the menu is built: two buttons on view, and two beneath a panel laid over
// them, which holds a button of its own.
struct CoveredWindow {
    // The panel spans the top 100 pixels across the full width, so both Hidden buttons (20 to 50
    // down) lie wholly beneath it, while Seen starts at 140, clear of it. The order of creation is
    // also the Tab order: Hidden1, Hidden2, On panel, Seen.
    CoveredWindow() {
        window.setObjectName(QStringLiteral("Covered"));
        window.resize(400, 200);
        hidden1 = button("Hidden1", {20, 20, 80, 30});
        hidden2 = button("Hidden2", {120, 20, 80, 30});
        panel = new QFrame(&window);
        panel->setGeometry(0, 0, 400, 100);
        panel->setAutoFillBackground(true);
        onPanel = new QPushButton(QStringLiteral("On panel"), panel);
        onPanel->setGeometry(220, 40, 80, 30);
        seen = button("Seen", {20, 140, 80, 30});
        panel->raise();
    }
    QPushButton* button(const char* name, const QRect& place) {
        auto* b = new QPushButton(QLatin1String(name), &window);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        return b;
    }
    QWidget window;
    QPushButton* hidden1;
    QPushButton* hidden2;
    QFrame* panel;
    QPushButton* onPanel;
    QPushButton* seen;
};

} // namespace

class TestPlatformKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { platform::installDesktopRules(); }

    void coveredControlsTakeNoFocus();
    void coveredControlTakesNoKey();
    void focusLeavesWhatIsCoveredOrHidden();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void arrowsSelectInARadioGroup();
    void escapeOnlyCancels_data();
    void escapeOnlyCancels();
    void heldButtonIsLetGoUnderAModalBox();
    void popupIsNoActivation_data();
    void popupIsNoActivation();
};

void TestPlatformKeys::coveredControlsTakeNoFocus() {
    CoveredWindow w;
    activateAndSettle(w.window);
    // The first control of the chain lies beneath the panel: the focus starts beyond it.
    QVERIFY(!w.hidden1->hasFocus());
    QVERIFY(!w.hidden2->hasFocus());
    QVERIFY(QApplication::focusWidget() == w.onPanel || QApplication::focusWidget() == w.seen);

    QList<QWidget*> visited;
    // Six presses are more than the window's four buttons, so a chain that still stopped at a
    // covered one would have met it within a round.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QVERIFY(!visited.contains(w.hidden1));
    QVERIFY(!visited.contains(w.hidden2));
    QVERIFY(visited.contains(w.onPanel));
    QVERIFY(visited.contains(w.seen));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() == w.onPanel || QApplication::focusWidget() == w.seen);

    // Set by the program, the focus moves on as well.
    w.hidden2->setFocus(Qt::OtherFocusReason);
    QVERIFY(!w.hidden2->hasFocus());

    // Once the panel goes, the buttons under it take the focus again.
    w.panel->hide();
    w.hidden2->setFocus(Qt::OtherFocusReason);
    QVERIFY(w.hidden2->hasFocus());
}

// keyClick delivers the key straight to the widget it is given, focused or not. So this tests that
// the key itself is stopped, apart from the rule that a covered button gets no focus.
void TestPlatformKeys::coveredControlTakesNoKey() {
    CoveredWindow w;
    activateAndSettle(w.window);
    QSignalSpy pressed(w.hidden1, &QPushButton::clicked);
    for (auto key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(w.hidden1, key);
    QCOMPARE(pressed.count(), 0);

    // A panel raised over the focused button: its keys no longer press it, Tab moves on.
    w.panel->hide();
    // The focus has to be set while the panel is hidden, as a covered button would not keep it. No
    // events are processed between show and the key, so the key must be stopped even if the focus
    // is yet to move.
    w.hidden1->setFocus(Qt::OtherFocusReason);
    w.panel->show();
    QTest::keyClick(w.hidden1, Qt::Key_Space);
    QCOMPARE(pressed.count(), 0);
    QTest::keyClick(w.hidden1, Qt::Key_Tab);
    // Hidden2 comes next in the Tab order but is covered as well, so Tab has to pass over it too.
    QVERIFY(!w.hidden1->hasFocus() && !w.hidden2->hasFocus());
}

void TestPlatformKeys::focusLeavesWhatIsCoveredOrHidden() {
    CoveredWindow w;
    w.panel->hide();
    activateAndSettle(w.window);
    w.hidden1->setFocus(Qt::OtherFocusReason);
    w.panel->show(); // laid over the focused button
    QCoreApplication::processEvents();
    QVERIFY(QApplication::focusWidget());
    QVERIFY(platform::canBeSeen(QApplication::focusWidget()));

    w.seen->setFocus(Qt::OtherFocusReason);
    w.seen->hide();
    QCoreApplication::processEvents();
    QVERIFY(!w.seen->hasFocus());
    QVERIFY(!QApplication::focusWidget() || platform::canBeSeen(QApplication::focusWidget()));
}

void TestPlatformKeys::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clicks");
    QTest::newRow("push button") << 0 << 1;
    QTest::newRow("picture button") << 1 << 1;
    QTest::newRow("tool button") << 2 << 1;
    QTest::newRow("check box stays as it is") << 3 << 0;
}

void TestPlatformKeys::enterPressesTheFocusedButton() {
    QFETCH(int, kind);
    QFETCH(int, clicks);
    QWidget window;
    window.resize(200, 100);
    QAbstractButton* button = nullptr;
    if (kind == 0)
        button = new QPushButton(QStringLiteral("OK"), &window);
    else if (kind == 1)
        button = new platform::EffectButton(QStringLiteral("Ответить"), &window);
    else if (kind == 2)
        button = new QToolButton(&window);
    else
        button = new QCheckBox(QStringLiteral("Да"), &window);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(10, 10, 100, 30);
    activateAndSettle(window);
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    // Return and the keypad's Enter are both sent: a button gives 2 * 1 = 2 clicks, the check box
    // 2 * 0 = 0.
    QCOMPARE(clicked.count(), 2 * clicks);
    // Held down, the key repeats: the button is pressed once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(button, &repeat);
    QCOMPARE(clicked.count(), 2 * clicks);
    // Matters for the check box alone. Had just the two keys toggled it, it would end up unchecked
    // again, so the click count above is what catches that case.
    QVERIFY(!button->isChecked());
}

// Radio buttons with the same parent exclude one another by default, so no button group is needed.
// From the first button, Down, Down and Up lead to indexes 1, 2 and 1, which is the list of clicks
// compared at the end.
void TestPlatformKeys::arrowsSelectInARadioGroup() {
    QWidget window;
    window.resize(200, 150);
    std::array<QRadioButton*, 3> radios{};
    QList<int> clicks;
    for (int i = 0; i < 3; ++i) {
        radios[size_t(i)] = new QRadioButton(QStringLiteral("Ответ %1").arg(i + 1), &window);
        radios[size_t(i)]->setGeometry(10, 10 + 40 * i, 150, 30);
        connect(radios[size_t(i)], &QRadioButton::clicked, &window, [&clicks, i] { clicks << i; });
    }
    activateAndSettle(window);
    radios[0]->setFocus(Qt::TabFocusReason); // on the first, nothing chosen yet
    QVERIFY(!radios[0]->isChecked());

    QTest::keyClick(radios[0], Qt::Key_Down);
    QVERIFY(radios[1]->hasFocus());
    QVERIFY(radios[1]->isChecked());
    QTest::keyClick(radios[1], Qt::Key_Down);
    QVERIFY(radios[2]->isChecked());
    QTest::keyClick(radios[2], Qt::Key_Up);
    QVERIFY(radios[1]->isChecked());
    QVERIFY(!radios[2]->isChecked());
    // Every selection was a click, each once.
    QCOMPARE(clicks, (QList<int>{1, 2, 1}));
}

void TestPlatformKeys::escapeOnlyCancels_data() {
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("closes");
    QTest::newRow("no cancel button") << QString() << false;
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << true;
}

// QDialog by itself rejects on Escape whether or not it has a Cancel button. The row without one
// checks that the dialog stays open, the other that Escape goes through the button.
void TestPlatformKeys::escapeOnlyCancels() {
    QFETCH(QString, cancelText);
    QFETCH(bool, closes);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    dialog.resize(240, 100);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(10, 10, 80, 30);
    int cancelled = 0;
    if (!cancelText.isEmpty()) {
        auto* cancel = new QPushButton(cancelText, &dialog);
        cancel->setGeometry(110, 10, 80, 30);
        // The count tells a press of this button from a dialog that was rejected directly: both
        // close it, but the press alone adds to cancelled.
        connect(cancel, &QPushButton::clicked, &dialog, [&] {
            ++cancelled;
            dialog.reject();
        });
    }
    bool stillOpen = false;
    // The watch has to exist before exec, which does not return until the dialog closes; its
    // callback does its work while exec is waiting.
    platform::testing::ModalWatch watch(QStringLiteral("Dialog"), [&](QWidget* w) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        // Read before hide, which would make it false in both rows. The hide then ends exec even
        // when Escape did nothing; without it the test would hang.
        stillOpen = w->isVisible();
        w->hide();
    });
    dialog.exec();
    // Without this, a callback that did not run would leave stillOpen false, which is just what
    // the Cancel row expects.
    QVERIFY(watch.acted());
    QCOMPARE(stillOpen, !closes);
    QCOMPARE(cancelled, closes ? 1 : 0);
}

void TestPlatformKeys::heldButtonIsLetGoUnderAModalBox() {
    QWidget window;
    window.resize(800, 600);
    auto* spin = new QToolButton(&window);
    spin->setGeometry(10, 10, 30, 30);
    // An auto-repeating button emits clicked again and again while held, here first after 20 ms
    // and then at intervals of 20 ms.
    spin->setAutoRepeat(true);
    spin->setFocusPolicy(Qt::NoFocus); // as spin buttons are: no focus to lose to the box
    spin->setAutoRepeatDelay(20);
    spin->setAutoRepeatInterval(20);
    int boxes = 0;
    connect(spin, &QToolButton::clicked, &window, [&] {
        // exec below runs an event loop of its own, so a button still repeating would open a box
        // within a box. The cap stops that at three.
        if (++boxes > 3)
            return; // enough to tell; no deeper
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Маком-МХ"),
                        QStringLiteral("'x' is not a valid integer value"), QMessageBox::Ok,
                        &window);
        // The box stays for 60 ms, three repeat intervals, so a button that was still held would
        // click again while it is up.
        QTimer::singleShot(60, &box, &QMessageBox::accept);
        // Away from the button: a box that came up under the pointer would let it go itself.
        box.move(window.mapToGlobal(QPoint(500, 400)));
        box.exec();
    });
    activateAndSettle(window);
    QTest::mousePress(spin, Qt::LeftButton);
    QTest::qWait(400); // many repeat intervals, boxes coming and going
    QTest::mouseRelease(spin, Qt::LeftButton);
    // The first repeat opens the box and must be the last click: neither the rest of the 400 ms
    // nor the final release may add another.
    QCOMPARE(boxes, 1);
    QVERIFY(!spin->isDown());
}

void TestPlatformKeys::popupIsNoActivation_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("context menu") << 0;
    QTest::newRow("drop-down list") << 1;
}

void TestPlatformKeys::popupIsNoActivation() {
    QFETCH(int, kind);
    // The second window is there to take the activation first, so that activating the one under
    // test is a real change and gives the count of 1.
    QWidget other, window;
    other.resize(200, 100);
    window.resize(300, 200);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 120, 24);
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("-13"), QStringLiteral("0")});
    list->setGeometry(10, 50, 120, 24);
    int activations = 0;
    platform::onActivation(&window, [&] { ++activations; });
    activateAndSettle(other);
    activateAndSettle(window);
    QCOMPARE(activations, 1);

    // Three rounds make a stray count plain: one for each popup would end at 4 and not 1.
    for (int round = 0; round < 3; ++round) {
        if (kind == 0) {
            QMenu menu;
            menu.addAction(QStringLiteral("Копировать"));
            // popup returns at once, unlike exec, so the menu has to stay in scope through the
            // waits and be closed by hand.
            menu.popup(edit->mapToGlobal(QPoint(20, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QTest::qWait(100);
            menu.close();
        } else {
            list->showPopup();
            QTest::qWait(100);
            list->hidePopup();
        }
        QTRY_VERIFY(window.isActiveWindow());
        QTest::qWait(100);
    }
    QCOMPARE(activations, 1);
}

QTEST_MAIN(TestPlatformKeys)
#include "tst_platform_keys.moc"
