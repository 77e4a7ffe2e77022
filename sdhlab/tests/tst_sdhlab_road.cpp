// One student's road through the lab, through the real windows: the admission test passed
// with the keys of the variant drawn at start, the emulator entered from the menu, the station
// selected, the subrack configured and accepted, the payload left as required, two ports allocated
// in different directions with one TU-12, and the scheme opened with those links, "BIT" at 22 dB
// and "AIS" at 24 dB.
#include "admission/admissionbank.h"
#include "admission/admissionwindow.h"
#include "emulator/appchoicedialog.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <utility>

using platform::testing::BlockWatch;
using platform::testing::control;
using platform::testing::ModalWatch;

namespace {

// Long enough for a slow run under the sanitizers: a watch counts from when it is made.
constexpr int Patience = 20000;

void click(QWidget& window, const QString& name) {
    QWidget* widget = control(window, name);
    QVERIFY2(widget->isEnabled(), qPrintable(name));
    // On its box, where a student clicks a check box or radio button: the Windows styles take
    // clicks only on the box and its words, which end short of the middle of a wide one.
    const bool boxed = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    const int half = widget->height() / 2;
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      boxed ? QPoint(half, half) : widget->rect().center());
}

void pick(QWidget& window, const char* list, const QString& text) {
    auto* view = control<QListWidget>(window, QLatin1String(list));
    const QList<QListWidgetItem*> items = view->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    view->scrollToItem(items.first());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(items.first()).center());
}

// "Application_Choice" and the application; the watches made before drive the windows it
// leads to. Back at the stations window when everything opened has closed.
void throughApplication(StationsWindow& stations, const QString& application) {
    ModalWatch apps(
        QStringLiteral("AppChoiceDialog"),
        [&](QWidget* w) {
            pick(*w, "ApplicationList", application);
            click(*w, QStringLiteral("OkButton"));
        },
        Patience);
    control<QAction>(stations, QStringLiteral("ApplicationChoiceAction"))->trigger();
    QVERIFY2(apps.ok(), qPrintable(apps.failure()));
    QVERIFY(stations.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

} // namespace

class TestSdhlabRoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void studentRoad();
    void guideStaysUsableBesideTheEmulator();

private:
    platform::MessageRecorder m_messages;
};

void TestSdhlabRoad::studentRoad() {
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    QVERIFY(menu.isVisible());
    // No "Error!" is due on the road; should one come, it is closed and told, not waited on.
    QString error;
    ModalWatch stray(
        QStringLiteral("PortErrorDialog"),
        [&](QWidget* w) {
            error = control<QLabel>(*w, QStringLiteral("MessageLabel"))->text();
            w->close();
        },
        Patience * 3);
    QVERIFY(!control(menu, QStringLiteral("EmulatorButton"))->isEnabled());

    // "Допуск": the menu gives way to the admission window; ten right answers pass it, and
    // closing it brings the menu back with the emulator's gate open.
    click(menu, QStringLiteral("AdmissionButton"));
    AdmissionWindow& admission = lab.admission();
    QVERIFY(admission.isVisible());
    QVERIFY(menu.isHidden());
    AdmissionBank bank;
    bank.loadVariant(admission.run().variant());
    QCOMPARE(control<QLabel>(menu, QStringLiteral("VariantLabel"))->text(),
             QString::number(admission.run().variant()));
    click(admission, QStringLiteral("StartButton"));
    for (int i = 0; i < AdmissionBank::QuestionCount; ++i) {
        const int key = int(bank.key(i).indexOf(QLatin1Char('1')));
        click(admission, QStringLiteral("RadioButton%1").arg(key + 1));
        click(admission, QStringLiteral("AnswerButton"));
    }
    QVERIFY(control(menu, QStringLiteral("EmulatorButton"))->isEnabled());
    click(admission, QStringLiteral("CloseButton"));
    QVERIFY(admission.isHidden());
    QVERIFY(menu.isVisible());

    // The emulator in place of the menu; the station selected.
    click(menu, QStringLiteral("EmulatorButton"));
    StationsWindow& stations = lab.stations();
    QVERIFY(stations.isVisible());
    QVERIFY(menu.isHidden());
    auto* station = control<QListWidget>(stations, QStringLiteral("StationList"));
    QTest::mouseClick(station->viewport(), Qt::LeftButton, {},
                      station->visualItemRect(station->item(0)).center());
    QVERIFY(control<QAction>(stations, QStringLiteral("ApplicationChoiceAction"))->isEnabled());

    // The subrack, card by card, accepted by its "Ok".
    QString verdict;
    ModalWatch subrack(
        QStringLiteral("SubrackWindow"),
        [&](QWidget* w) {
            const struct {
                int slot;
                const char* card;
            } cards[] = {{1, "Assigned Card"}, {3, "21x2M Trib"},    {5, "S-1.1 Agg"},
                         {7, "Assigned Card"}, {8, "Assigned Card"}, {9, "S-1.1 Agg"}};
            for (const auto& c : cards) {
                click(*w, QStringLiteral("SlotButton%1").arg(c.slot));
                pick(*w, "CardList", QLatin1String(c.card));
            }
            ModalWatch verdictBox(
                QStringLiteral("WrongConfigDialog"),
                [&](QWidget* box) {
                    verdict = control<QLabel>(*box, QStringLiteral("VerdictLabel"))->text();
                    click(*box, QStringLiteral("OkButton"));
                },
                Patience);
            click(*w, QStringLiteral("OkButton")); // closes the subrack when it is right
            QVERIFY2(verdictBox.ok(), qPrintable(verdictBox.failure()));
        },
        Patience);
    throughApplication(stations, QStringLiteral("1) Equipment Configuration"));
    QVERIFY2(subrack.ok(), qPrintable(subrack.failure()));
    QCOMPARE(verdict, QStringLiteral("Correct Configuration!"));

    // The payload looked at and left as it is.
    ModalWatch tables(
        QStringLiteral("TableChoiceDialog"),
        [&](QWidget* w) {
            pick(*w, "TableList", QStringLiteral("PAYLOAD STRUCTURE AND SIGNAL LABEL"));
            click(*w, QStringLiteral("OkButton"));
        },
        Patience);
    ModalWatch payload(
        QStringLiteral("PayloadWindow"),
        [&](QWidget* w) { click(*w, QStringLiteral("CancelButton")); }, Patience);
    throughApplication(stations, QStringLiteral("2) Connection Configuration"));
    QVERIFY2(tables.ok(), qPrintable(tables.failure()));
    QVERIFY2(payload.ok(), qPrintable(payload.failure()));

    // Port 3 to the west and port 21 to the east, both on TU-12 1.6.1.
    ModalWatch tablesAgain(
        QStringLiteral("TableChoiceDialog"),
        [&](QWidget* w) {
            pick(*w, "TableList", QStringLiteral("TU-12 'S ALLOCATION FOR 21x2M/SCADMA Tributary"));
            click(*w, QStringLiteral("OkButton"));
        },
        Patience);
    bool allocationClosed = false;
    ModalWatch allocation(
        QStringLiteral("AllocationWindow"),
        [&](QWidget* w) {
            click(*w, QStringLiteral("NextButton"));
            for (const auto& [port, mode] :
                 {std::pair{3, "D/I bidir unp W"}, {21, "D/I bidir unp E"}}) {
                click(*w, QStringLiteral("EquippedBox%1").arg(port));
                click(*w, QStringLiteral("Tu12Button%1").arg(port));
                pick(*w, "Tu12List", QStringLiteral("1.6.1"));
                click(*w, QStringLiteral("ModeButton%1").arg(port));
                pick(*w, "ModeList", QLatin1String(mode));
            }
            click(*w, QStringLiteral("OkButton"));
            allocationClosed = !w->isVisible();
        },
        Patience);
    throughApplication(stations, QStringLiteral("2) Connection Configuration"));
    QVERIFY2(tablesAgain.ok(), qPrintable(tablesAgain.failure()));
    QVERIFY2(allocation.ok(), qPrintable(allocation.failure()));
    QVERIFY(allocationClosed);

    // Back to the menu, and on to the scheme.
    control<QAction>(stations, QStringLiteral("ExitAction"))->trigger();
    QVERIFY(menu.isVisible());
    QStringList links;
    QStringList alarms;
    ModalWatch scheme(
        QStringLiteral("SchemeWindow"),
        [&](QWidget* w) {
            for (const char* name : {"Link1Port", "Link1Tu12", "Link1Direction", "Link2Port",
                                     "Link2Tu12", "Link2Direction"})
                links << control<QLabel>(*w, QLatin1String(name))->text();
            for (int attenuation = 1; attenuation <= 24; ++attenuation) {
                click(*w, QStringLiteral("SpinUpButton"));
                if (attenuation >= 21)
                    alarms << QStringLiteral("%1: %2")
                                  .arg(attenuation)
                                  .arg(static_cast<SchemeWindow*>(w)->alarmText());
            }
            QCOMPARE(control<QLineEdit>(*w, QStringLiteral("OutputLevelEdit"))->text(),
                     QStringLiteral("-43"));
            click(*w, QStringLiteral("OkButton"));
        },
        Patience);
    click(menu, QStringLiteral("SchemeButton"));
    QVERIFY2(scheme.ok(), qPrintable(scheme.failure()));
    QCOMPARE(links, (QStringList{"#3", "1.6.1", "W", "#21", "1.6.1", "E"}));
    QCOMPARE(alarms, (QStringList{"21: ", "22: BIT", "23: BIT", "24: AIS"}));
    QVERIFY(menu.isVisible());
    QVERIFY2(!stray.acted(), qPrintable(error));
    QVERIFY(m_messages.messages().isEmpty());
}

namespace {

// A click as the window system delivers it, which a modal window blocks: at `point` of the
// widget `at`, into its top-level window.
void systemClick(QWidget* at, QPoint point) {
    QWidget* top = at->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at->mapTo(top, point));
}

// Where the student clicks on the text `words` of the page.
QPoint onWords(platform::PageView& page, const QString& words) {
    const QTextCursor found = page.document()->find(words);
    if (found.isNull())
        qFatal("no \"%s\" on the page", qPrintable(words));
    QTextCursor inside(page.document());
    inside.setPosition(found.selectionStart() + 1);
    return page.cursorRect(inside).center();
}

QByteArray longPage(const QString& head, const QString& link) {
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(head);
    if (!link.isEmpty())
        html += QStringLiteral("<p><a href=\"%1\">4. Порядок выполнения работы</a></p>").arg(link);
    for (int line = 1; line <= 200; ++line)
        html += QStringLiteral("<p>Строка %1 раздела</p>").arg(line);
    return (html + QStringLiteral("</body></html>")).toUtf8();
}

} // namespace

// The guide is read while the emulator's windows are up: it scrolls and follows its links
// while the subrack window blocks the windows it was opened over, and the lab menu is blocked
// by the configuration check's message as before.
void TestSdhlabRoad::guideStaysUsableBesideTheEmulator() {
    platform::testing::WorkingFolder folder;
    platform::testing::writeFile(folder.path(QStringLiteral("html/metod.htm")),
                                 longPage(QStringLiteral("Указания"), QStringLiteral("part4.htm")));
    platform::testing::writeFile(folder.path(QStringLiteral("html/part4.htm")),
                                 longPage(QStringLiteral("Раздел 4"), {}));
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    GuideWindow& guide = lab.guide();
    StationsWindow& stations = lab.stations();
    platform::PageView& page = guide.browser();
    click(menu, QStringLiteral("InstructionsButton"));
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    page.setFocus();
    menu.enableEmulator();
    click(menu, QStringLiteral("EmulatorButton"));
    QVERIFY(stations.isVisible());
    auto* stationList = control<QListWidget>(stations, QStringLiteral("StationList"));
    const QPoint station = stationList->visualItemRect(stationList->item(0)).center();
    systemClick(stationList->viewport(), station);
    QVERIFY(!stationList->selectedItems().isEmpty());

    const BlockWatch guideBlock(&guide);
    const BlockWatch stationsBlock(&stations);
    const BlockWatch appsBlock(&lab.appChoice());
    struct Seen {
        bool guideBlocked = true, stationsBlocked = false, appsBlocked = false;
        bool appsVisible = false, menuHidden = false, admissionHidden = false;
        bool linkFollowed = false, scrolled = false, stationKept = false;
    } seen;
    ModalWatch subrack(
        QStringLiteral("SubrackWindow"),
        [&](QWidget* w) {
            seen.guideBlocked = guideBlock.blocked();
            seen.stationsBlocked = stationsBlock.blocked();
            seen.appsBlocked = appsBlock.blocked();
            seen.appsVisible = lab.appChoice().isVisible();
            seen.menuHidden = menu.isHidden();
            seen.admissionHidden = lab.admission().isHidden();
            // The guide, by mouse and keys as the window system hands them on.
            systemClick(page.viewport(), onWords(page, QStringLiteral("Порядок выполнения")));
            seen.linkFollowed = page.navigationCount() == 2 &&
                                page.toPlainText().startsWith(QStringLiteral("Раздел 4"));
            const int top = page.verticalScrollBar()->value();
            QTest::keyClick(guide.windowHandle(), Qt::Key_PageDown);
            QTest::keyClick(guide.windowHandle(), Qt::Key_PageDown);
            seen.scrolled = page.verticalScrollBar()->value() > top;
            // The station under the subrack takes no click.
            systemClick(stationList->viewport(), station);
            seen.stationKept = !stationList->selectedItems().isEmpty();
            click(*w, QStringLiteral("CancelButton"));
        },
        Patience);
    ModalWatch apps(
        QStringLiteral("AppChoiceDialog"),
        [&](QWidget* w) {
            pick(*w, "ApplicationList", QStringLiteral("1) Equipment Configuration"));
            click(*w, QStringLiteral("OkButton"));
        },
        Patience);
    // The student's click on the entry makes the stations window the active one first.
    platform::testing::activateAndSettle(stations);
    control<QAction>(stations, QStringLiteral("ApplicationChoiceAction"))->trigger();
    QVERIFY2(apps.ok(), qPrintable(apps.failure()));
    QVERIFY2(subrack.ok(), qPrintable(subrack.failure()));
    QVERIFY(!seen.guideBlocked);
    QVERIFY(seen.stationsBlocked);
    QVERIFY(seen.appsBlocked);
    QVERIFY(seen.appsVisible);
    QVERIFY(seen.menuHidden);
    QVERIFY(seen.admissionHidden);
    QVERIFY(seen.linkFollowed);
    QVERIFY(seen.scrolled);
    QVERIFY(seen.stationKept);
    QVERIFY(!stationsBlock.blocked());

    // Back at the menu: the check's message blocks it, and the guide is still free.
    stations.close();
    QVERIFY(menu.isVisible());
    // The student's click on the scheme button makes the menu the active window first.
    platform::testing::activateAndSettle(menu);
    const BlockWatch menuBlock(&menu);
    bool menuBlocked = false, guideFree = false, guideOpenedAgain = false;
    ModalWatch message(
        QStringLiteral("PortErrorDialog"),
        [&](QWidget* w) {
            menuBlocked = menuBlock.blocked();
            guideFree = !guideBlock.blocked();
            guide.hide();
            systemClick(control(menu, QStringLiteral("InstructionsButton")), {20, 20});
            guideOpenedAgain = guide.isVisible();
            w->close();
        },
        Patience);
    click(menu, QStringLiteral("SchemeButton"));
    QVERIFY2(message.ok(), qPrintable(message.failure()));
    QVERIFY(menuBlocked);
    QVERIFY(guideFree);
    QVERIFY(!guideOpenedAgain);
    QVERIFY(m_messages.messages().isEmpty());
}

QTEST_MAIN(TestSdhlabRoad)
#include "tst_sdhlab_road.moc"
