/*
 * Drives the multiplexer scheme window through the lab's real menu and checks three things: which
 * configurations let it open, what it shows, and how its signal bench reacts to stepping. Tests
 * start from a lab that has already been to the emulator, adjust the configuration directly, then
 * click the menu's scheme button. That click blocks until the modal window closes, so a watch has
 * to be armed beforehand to act on the window from inside. The bench figures follow one rule,
 * output = input - attenuation - 4, and the indicator depends on the output and on its own earlier
 * text.
 */
#include "emulator/allocationwindow.h"
#include "emulator/emulatorconfig.h"
#include "emulator/porterrordialog.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "platform/error.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalWatch;

namespace {

// The three refusals are compared in full with the dialog's label, so any change of wording in the
// check has to be repeated here.
const QString SubrackMessage = QStringLiteral("Произведите корректную конфигурацию мультиплексора");
const QString PayloadMessage =
    QStringLiteral("Произведите корректную конфигурацию структуры нагрузки и сигнальных меток");
const QString Tu12Message = QStringLiteral(
    "Произведите корректную настройку распределения TU-12 для трибутарных блоков 21х2");

// Fills the slots with a set of cards the check accepts. Calling it again writes the same values,
// so onScheme can repeat it before each opening without disturbing ports or links.
void setRequiredSubrack(EmulatorConfig& config) {
    for (int slot : {1, 7, 8})
        config.slotCard[slot] = QStringLiteral("Assigned Card");
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    config.slotCard[5] = QStringLiteral("S-1.1 Agg");
    config.slotCard[9] = QStringLiteral("S-1.1 Agg");
}

// The lab back at its menu after a first visit to the emulator, so the scheme button is on.
struct Visited {
    // The order matters: the emulator has to be enabled before its button is clicked, and the
    // stations window is closed afterwards to come back to the menu.
    Visited() {
        lab.menu().enableEmulator();
        click(control(lab.menu(), "EmulatorButton"));
        lab.stations().close();
    }
    QPushButton* schemeButton() { return control<QPushButton>(lab.menu(), "SchemeButton"); }

    // Declared before config, whose initialiser calls into it; members are built in the order of
    // declaration, and both are ready before the constructor's body runs.
    Lab lab;
    EmulatorConfig& config = lab.config();
};

// The scheme opened through the check, `act` run on it, and the window closed by its "OK".
void onScheme(Visited& v, const std::function<void(SchemeWindow&)>& act) {
    setRequiredSubrack(v.config);
    // The check wants both links on one TU-12. Link 2 takes link 1's value, which changes nothing
    // where a test has already given the two the same one.
    v.config.link2.tu12 = v.config.link1.tu12;
    ModalWatch watch(QStringLiteral("SchemeWindow"), [&](QWidget* w) {
        act(static_cast<SchemeWindow&>(*w));
        click(control(*w, "OkButton"));
    });
    click(v.schemeButton());
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
}

// The three texts of the bench and the indicator.
QStringList bench(SchemeWindow& scheme) {
    return {control<QLineEdit>(scheme, "InputLevelEdit")->text(),
            control<QLineEdit>(scheme, "AttenuationEdit")->text(),
            control<QLineEdit>(scheme, "OutputLevelEdit")->text(), scheme.alarmText()};
}

// The indicator by attenuation with the input at -15, as the bench's walk from 0 up to 30
// and back shows it: below -43 the indicator keeps the "AIS" it had at 24.
QString expectedAlarm(int attenuation) {
    if (attenuation <= 21)
        return {};
    if (attenuation <= 23)
        return QStringLiteral("BIT");
    return QStringLiteral("AIS");
}

} // namespace

// Each test builds its own Visited, so configuration and bench start afresh. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once per row.
class TestScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkOutcomes_data();
    void checkOutcomes();
    void schemeShowsTheAllocatedLinks();
    void schemeWindowAsDesigned();
    void guideStaysFreeBesideTheScheme();
    void steppingTheAttenuator();
    void inputLevelTyped();
    void notANumber_data();
    void notANumber();
    void spinStartsFromTheBox();
    void heldSpinShowsOneErrorBox();
    void benchKeptBetweenOpenings();

private:
    // Shared by all the tests of the run: one that provokes messages has to clear them, or the
    // later checks for an empty list fail.
    platform::MessageRecorder m_messages;
};

// The rows fix the order of the check: subrack first, then payload, then TU-12, stopping at the
// first fault. The payload is right by default and the links are not, so "nothing configured" has
// payload true and tu12 false.
void TestScheme::checkOutcomes_data() {
    QTest::addColumn<bool>("subrack");
    QTest::addColumn<bool>("payload");
    QTest::addColumn<bool>("tu12");
    QTest::addColumn<QString>("message"); // empty: the scheme opens
    QTest::newRow("nothing configured") << false << true << false << SubrackMessage;
    QTest::newRow("all wrong: only the subrack told") << false << false << false << SubrackMessage;
    QTest::newRow("only the subrack wrong") << false << true << true << SubrackMessage;
    QTest::newRow("subrack right, payload wrong") << true << false << false << PayloadMessage;
    QTest::newRow("subrack right, links not") << true << true << false << Tu12Message;
    QTest::newRow("all right") << true << true << true << "";
}

void TestScheme::checkOutcomes() {
    QFETCH(bool, subrack);
    QFETCH(bool, payload);
    QFETCH(bool, tu12);
    QFETCH(QString, message);
    Visited v;
    if (subrack)
        setRequiredSubrack(v.config);
    if (!payload)
        v.config.payload[21] = QStringLiteral("VC-4 Bulk");
    if (tu12) // the same TU-12 on both links, as an allocation leaves them
        v.config.link2.tu12 = QStringLiteral("1.6.1");

    // Stays null if no error dialog comes, which compares equal to the empty message of the "all
    // right" row.
    QString shown;
    bool schemeOpened = false;
    // Both watches are armed, since either window could open. The expected one gets 5000 and the
    // other 300, and just the expected one is asked for ok() below; the other is judged by shown
    // or schemeOpened.
    ModalWatch error(
        QStringLiteral("PortErrorDialog"),
        [&](QWidget* w) {
            QCOMPARE(w, &v.lab.checkError());
            QCOMPARE(w->size(), QSize(226, 102));
            QCOMPARE(w->windowTitle(), QStringLiteral("Error!"));
            auto* label = control<QLabel>(*w, "MessageLabel");
            QCOMPARE(label->geometry(), QRect(8, 9, 209, 48));
            QVERIFY(label->wordWrap());
            shown = label->text();
            click(control(*w, "OkButton"));
        },
        message.isEmpty() ? 300 : 5000);
    ModalWatch scheme(
        QStringLiteral("SchemeWindow"),
        [&](QWidget* w) {
            schemeOpened = true;
            w->close();
        },
        message.isEmpty() ? 5000 : 300);
    click(v.schemeButton()); // returns when the dialog or the scheme has closed
    QCOMPARE(shown, message);
    QCOMPARE(schemeOpened, message.isEmpty());
    QVERIFY2((message.isEmpty() ? scheme : error).ok(),
             qPrintable((message.isEmpty() ? scheme : error).failure()));
    // The menu stays up behind the check, and the check changes nothing.
    QVERIFY(v.lab.menu().isVisible());
    // "#10" is the port link 1 starts with, so finding it again shows that the check did not write
    // to the links.
    QCOMPARE(v.config.link1.port, QStringLiteral("#10"));
    // The refusal has a dialog of its own: neither the allocation's error dialog nor the message
    // sink takes part.
    QVERIFY(v.lab.allocationError().isHidden());
    QVERIFY(m_messages.messages().isEmpty());
}

void TestScheme::schemeShowsTheAllocatedLinks() {
    Visited v;
    // Two ports on the same TU-12, one west and one east, make a valid pair. Confirming the
    // allocation turns them into link 1 (#3, W) and link 2 (#21, E), the direction being the last
    // letter of the mode.
    v.config.ports[3] = {true, QStringLiteral("1.6.1"), QStringLiteral("D/I bidir unp W")};
    v.config.ports[21] = {true, QStringLiteral("1.6.1"), QStringLiteral("D/I bidir unp E")};
    {
        ModalWatch watch(QStringLiteral("AllocationWindow"),
                         [&](QWidget* w) { click(control(*w, "OkButton")); });
        v.lab.allocation().openModal();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    }
    struct Shown {
        const char* name;
        QString text;
        QRect place; // a null width: fitted to the text
    };
    const auto check = [](SchemeWindow& scheme, const QList<Shown>& expected) {
        for (const Shown& s : expected) {
            auto* label = control<QLabel>(scheme, s.name);
            QCOMPARE(label->text(), s.text);
            QCOMPARE(label->pos(), s.place.topLeft());
            if (s.place.width() > 0)
                QCOMPARE(label->size(), s.place.size());
            else
                QVERIFY2(label->width() >= label->sizeHint().width(), s.name);
            // isVisible() needs the whole chain of parents shown, so this holds just while the
            // scheme is open; check has to be called from within onScheme.
            QVERIFY(label->isVisible());
        }
    };
    setRequiredSubrack(v.config);
    onScheme(v, [&](SchemeWindow& scheme) {
        check(scheme, {{"Link1Port", "#3", {156, 94, 21, 13}},
                       {"Link1Tu12", "1.6.1", {191, 95, 0, 0}},
                       {"Link2Port", "#21", {157, 202, 19, 13}},
                       {"Link2Tu12", "1.6.1", {190, 202, 0, 0}},
                       {"Link1Direction", "W", {256, 67, 11, 14}},
                       {"Link2Direction", "E", {358, 66, 14, 13}}});
    });

    // Allocated anew: the next opening shows the new links.
    v.config.link1 = {QStringLiteral("#6"), QStringLiteral("3.7.3"), QStringLiteral("E")};
    v.config.link2 = {QStringLiteral("#20"), QStringLiteral("3.7.3"), QStringLiteral("W")};
    onScheme(v, [&](SchemeWindow& scheme) {
        check(scheme, {{"Link1Port", "#6", {156, 94, 21, 13}},
                       {"Link1Tu12", "3.7.3", {191, 95, 0, 0}},
                       {"Link2Port", "#20", {157, 202, 19, 13}},
                       {"Link1Direction", "E", {256, 67, 11, 14}},
                       {"Link2Direction", "W", {358, 66, 14, 13}}});
    });
}

// The guide is read beside the scheme as beside the emulator's windows; the menu under the
// scheme stays blocked.
void TestScheme::guideStaysFreeBesideTheScheme() {
    Visited v;
    click(control(v.lab.menu(), "InstructionsButton"));
    QVERIFY(v.lab.guide().isVisible());
    // The student's click on the scheme button makes the menu the active window first.
    platform::testing::activateAndSettle(v.lab.menu());
    // Blocking lasts as long as the modal scheme, so the watches are set up before it opens, read
    // while it is open, and judged after it has closed.
    const platform::testing::BlockWatch guideBlock(&v.lab.guide());
    const platform::testing::BlockWatch menuBlock(&v.lab.menu());
    // Both start at the failing value: if the scheme did not open and the lambda did not run, the
    // checks below would still fail.
    bool guideBlocked = true, menuBlocked = false;
    onScheme(v, [&](SchemeWindow&) {
        guideBlocked = guideBlock.blocked();
        menuBlocked = menuBlock.blocked();
    });
    QVERIFY(!guideBlocked);
    QVERIFY(menuBlocked);
}

void TestScheme::schemeWindowAsDesigned() {
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        QCOMPARE(scheme.windowTitle(),
                 QStringLiteral("Структурная схема соединений в мультиплексоре"));
        QCOMPARE(scheme.size(), QSize(456, 397));
        auto* picture = control<QLabel>(scheme, "SchemePicture");
        QCOMPARE(picture->geometry(), QRect(0, 0, 456, 349));
        QCOMPARE(picture->pixmap().size(), QSize(456, 349));
        // The labels lie over the picture, not under it.
        QCOMPARE(scheme.childAt(QPoint(160, 100)), control(scheme, "Link1Port"));
        QCOMPARE(scheme.childAt(QPoint(64, 54)), control(scheme, "AlarmIndicator"));

        auto* alarm = control<QLabel>(scheme, "AlarmIndicator");
        QCOMPARE(alarm->geometry(), QRect(40, 47, 49, 14));
        QCOMPARE(alarm->text(), QString());
        QCOMPARE(alarm->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(alarm->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(alarm->font().weight() >= QFont::Bold);
        QCOMPARE(alarm->font().pixelSize(), 10);

        const struct {
            const char* label;
            QPoint labelAt;
            const char* edit;
            QPoint editAt;
        } rows[] = {{"InputLevelLabel", {20, 251}, "InputLevelEdit", {48, 248}},
                    {"AttenuationLabel", {22, 283}, "AttenuationEdit", {48, 280}},
                    {"OutputLevelLabel", {20, 316}, "OutputLevelEdit", {48, 312}}};
        for (const auto& row : rows) {
            QCOMPARE(control(scheme, row.label)->pos(), row.labelAt);
            QCOMPARE(control(scheme, row.edit)->geometry(), QRect(row.editAt, QSize(65, 21)));
        }
        // The bench of a fresh lab: -15 - 0 - 4 = -19, far above the level where the indicator
        // speaks.
        QCOMPARE(bench(scheme), (QStringList{"-15", "0", "-19", ""}));
        // The two arrows together sit flush against the attenuation box: it ends at 48 + 65 = 113
        // and has the same top, 280, and height, 21.
        QCOMPARE(control(scheme, "SpinUpButton")
                     ->geometry()
                     .united(control(scheme, "SpinDownButton")->geometry()),
                 QRect(113, 280, 11, 21));
        QCOMPARE(control(scheme, "OkButton")->geometry(), QRect(192, 364, 73, 25));
    });
}

void TestScheme::steppingTheAttenuator() {
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        QWidget* up = control(scheme, "SpinUpButton");
        QWidget* down = control(scheme, "SpinDownButton");
        // The expected output is -15 - 4 - attenuation, so 24 has to show -43 and "AIS".
        const auto expect = [&](int attenuation) {
            QCOMPARE(bench(scheme),
                     (QStringList{"-15", QString::number(attenuation),
                                  QString::number(-19 - attenuation), expectedAlarm(attenuation)}));
        };
        for (int attenuation = 1; attenuation <= 30; ++attenuation) {
            click(up);
            expect(attenuation);
        }
        click(up); // at the end of its range
        expect(30);
        // On the way back the outputs below -43 keep "AIS", 24 sets it again, 23 turns it to "BIT"
        // and 21 clears it.
        for (int attenuation = 29; attenuation >= 21; --attenuation) {
            click(down);
            expect(attenuation);
        }
        // The arrow keys in the attenuator's box step it too.
        auto* box = control<QLineEdit>(scheme, "AttenuationEdit");
        QTest::keyClick(box, Qt::Key_Up);
        expect(22);
        QTest::keyClick(box, Qt::Key_Down);
        expect(21);
        // From 21, the last four of the 25 clicks fall on the lower end and leave the spin at 0.
        for (int i = 0; i < 25; ++i)
            click(down);
        expect(0);
    });
    QVERIFY(m_messages.messages().isEmpty());
}

void TestScheme::inputLevelTyped() {
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        auto* input = control<QLineEdit>(scheme, "InputLevelEdit");
        input->clear();
        QTest::keyClicks(input, QStringLiteral("-10"));
        click(control(scheme, "SpinUpButton"));
        // -10 - 1 - 4 = -15: the typed level is taken up by the step.
        QCOMPARE(bench(scheme), (QStringList{"-10", "1", "-15", ""}));
        // Typed low enough, one step down lands on the signal's loss.
        input->setText(QStringLiteral("-39"));
        click(control(scheme, "SpinDownButton"));
        // The spin stood at 1, so the step gives 0 and -39 - 0 - 4 = -43, the level of "AIS".
        QCOMPARE(bench(scheme), (QStringList{"-39", "0", "-43", "AIS"}));
    });
}

void TestScheme::notANumber_data() {
    QTest::addColumn<QString>("input");
    // The text the error quotes. It is the input itself where that can't be read as an integer,
    // and the computed output where the input can.
    QTest::addColumn<QString>("refused");
    QTest::newRow("letters") << "abc"
                             << "abc";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("fraction") << "-15,5"
                              << "-15,5";
    QTest::newRow("two numbers") << "-1 5"
                                 << "-1 5";
    QTest::newRow("beyond an integer") << "99999999999"
                                       << "99999999999";
    // A number the box holds, whose output level is beyond one.
    QTest::newRow("output beyond an integer") << "-2147483647"
                                              << "-2147483674";
}

void TestScheme::notANumber() {
    QFETCH(QString, input);
    QFETCH(QString, refused);
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        // 22 steps bring the indicator to "BIT", so the test can tell a text that was kept from
        // one that was cleared.
        for (int i = 0; i < 22; ++i)
            click(control(scheme, "SpinUpButton"));
        QCOMPARE(bench(scheme), (QStringList{"-15", "22", "-41", "BIT"}));
        control<QLineEdit>(scheme, "InputLevelEdit")->setText(input);
        click(control(scheme, "SpinUpButton"));
        // The spin has stepped; the rest of the step did not happen.
        QCOMPARE(bench(scheme), (QStringList{input, "23", "-41", "BIT"}));
        QCOMPARE(m_messages.texts(),
                 QStringList{platform::errorText(platform::ErrorKind::NotAnInteger, refused)});
        QCOMPARE(m_messages.messages().first().kind, platform::MessageRecorder::Kind::Error);
        QVERIFY(scheme.isVisible());
    });
    // The recorder outlives this row; without clearing, the next row would find two texts and
    // later tests an unexpected message.
    m_messages.clear();
}

// Held down with a bad input level, the spin button steps once and shows one error box:
// the button is let go when the box opens, whose release the box takes.
void TestScheme::heldSpinShowsOneErrorBox() {
    Visited v;
    // The previous sink is returned and kept, to be put back at the end.
    platform::MessageSink* recorder = platform::setMessageSink(nullptr); // the real boxes
    // QPointer turns null when a box is deleted, so a second box created at the same address would
    // still count as new.
    QList<QPointer<QWidget>> boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        // The scheme is modal too, but the cast gives null for it, so message boxes alone are
        // counted.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && !boxes.contains(box)) {
            boxes << box;
            // Left open for 50 ms, longer than the 20 ms repeat, so a button still held down would
            // have time to step again. The box is also the timer's context, which drops the call
            // if it is destroyed first.
            QTimer::singleShot(50, box, [box] { box->done(QMessageBox::Ok); });
        }
    });
    closer.start(5);
    onScheme(v, [&](SchemeWindow& scheme) {
        auto* up = control<QToolButton>(scheme, "SpinUpButton");
        up->setAutoRepeatDelay(20);
        up->setAutoRepeatInterval(20);
        control<QLineEdit>(scheme, "InputLevelEdit")->setText(QStringLiteral("x"));
        QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
        QTest::qWait(500); // twenty repeats and more
        QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
        QTest::qWait(100);
        QCOMPARE(control<QLineEdit>(scheme, "AttenuationEdit")->text(), QStringLiteral("1"));
        QVERIFY(!up->isDown());
    });
    // Put back before the comparison, which returns on failure and would otherwise leave the later
    // tests without their recorder.
    platform::setMessageSink(recorder);
    QCOMPARE(boxes.size(), 1);
}

void TestScheme::spinStartsFromTheBox() {
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        auto* box = control<QLineEdit>(scheme, "AttenuationEdit");
        // Far below the test set's sensitivity at once: the indicator keeps its empty text.
        box->setText(QStringLiteral("26"));
        click(control(scheme, "SpinUpButton"));
        QCOMPARE(bench(scheme), (QStringList{"-15", "27", "-46", ""}));
        box->setText(QStringLiteral("23"));
        click(control(scheme, "SpinUpButton"));
        QCOMPARE(bench(scheme), (QStringList{"-15", "24", "-43", "AIS"}));
        // Out of its range, the spin takes the nearest end.
        box->setText(QStringLiteral("45"));
        click(control(scheme, "SpinDownButton"));
        // 45 is first brought to 30, the upper end, and the step down then gives 29.
        QCOMPARE(box->text(), QStringLiteral("29"));
        // Not a number: the spin goes on from where it was.
        box->setText(QStringLiteral("x"));
        click(control(scheme, "SpinDownButton"));
        // From 29 down to 28: -15 - 28 - 4 = -47, with "AIS" kept from the earlier 24. Unlike a
        // bad input level, bad text in this box raises no message.
        QCOMPARE(bench(scheme), (QStringList{"-15", "28", "-47", "AIS"}));
    });
    QVERIFY(m_messages.messages().isEmpty());
}

void TestScheme::benchKeptBetweenOpenings() {
    Visited v;
    onScheme(v, [&](SchemeWindow& scheme) {
        control<QLineEdit>(scheme, "InputLevelEdit")->setText(QStringLiteral("-16"));
        for (int i = 0; i < 23; ++i)
            click(control(scheme, "SpinUpButton"));
        // -16 - 23 - 4 = -43. Each of the values differs from a fresh bench's, so one that was
        // reset would show at the next opening.
        QCOMPARE(bench(scheme), (QStringList{"-16", "23", "-43", "AIS"}));
    });
    // Closed by its close box this time; reopened through the check.
    ModalWatch watch(QStringLiteral("SchemeWindow"), [&](QWidget* w) {
        QCOMPARE(bench(static_cast<SchemeWindow&>(*w)), (QStringList{"-16", "23", "-43", "AIS"}));
        w->close();
    });
    click(v.schemeButton());
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    // A third opening, after the close box this time, shows that both ways of closing keep the
    // bench.
    onScheme(v, [&](SchemeWindow& scheme) {
        QCOMPARE(bench(scheme), (QStringList{"-16", "23", "-43", "AIS"}));
    });
}

// Q_OBJECT stands in a .cpp here, so the moc output has to be included below the class for the
// test to link.
QTEST_MAIN(TestScheme)
#include "tst_scheme.moc"
