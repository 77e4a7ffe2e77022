/*
 * Plays random events against the whole lab and fails on an error box, a broken rule of the menu's
 * gate or a network attempt. The session drives the test through callbacks: start makes a fresh
 * Lab and hands its menu to GateWatch, check reports the first broken rule as text, and stop
 * releases the menu before the Lab goes. Seed and event count come from the data row.
 */
#include "platform/testing/monkeysession.h"
#include "platform/testing/offline.h"
#include "platform/testing/workingfolder.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using platform::testing::monkeyEventsWanted;
using platform::testing::MonkeyRun;
using platform::testing::monkeySeedWanted;
using platform::testing::MonkeySession;

namespace {

// The menu's gate only moves forward within a run: not admitted, admitted, emulator entered.
class GateWatch {
public:
    // Forgets the last run's buttons, since a new Lab starts with its gate shut. A null menu makes
    // check pass without looking.
    void beginRun(LabMenuWindow* menu) {
        m_menu = menu;
        m_emulator = m_scheme = false;
    }
    QString check() {
        if (!m_menu)
            return {};
        const bool emulator =
            m_menu->findChild<QPushButton*>(QStringLiteral("EmulatorButton"))->isEnabled();
        const bool scheme =
            m_menu->findChild<QPushButton*>(QStringLiteral("SchemeButton"))->isEnabled();
        // Compared with the previous check: emulator enabled then and disabled now fails, while
        // disabled then and enabled now is a step forward.
        if ((m_emulator && !emulator) || (m_scheme && !scheme))
            return QStringLiteral("the menu's gate went back");
        if (scheme && !emulator)
            return QStringLiteral("the scheme button is enabled before the emulator button");
        const QString variant = m_menu->findChild<QLabel*>(QStringLiteral("VariantLabel"))->text();
        if (variant != QLatin1String("1") && variant != QLatin1String("2"))
            return QStringLiteral("the variant label holds \"%1\"").arg(variant);
        // Stored only once every rule holds, as the least the next check accepts.
        m_emulator = emulator;
        m_scheme = scheme;
        return {};
    }

private:
    LabMenuWindow* m_menu = nullptr;
    bool m_emulator = false;
    bool m_scheme = false;
};

// The emulator's first window, which the emulator button shows.
bool stationsWindow() {
    // topLevelWidgets lists hidden windows too, so true means the window exists, not that it is on
    // view.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("StationsWindow"))
            return true;
    return false;
}

} // namespace

class TestSdhlabMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monkey_data();
    void monkey();
};

void TestSdhlabMonkey::monkey_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    QTest::newRow("long run") << quint64(monkeySeedWanted(1)) << monkeyEventsWanted(10000);
}

void TestSdhlabMonkey::monkey() {
    QFETCH(quint64, seed);
    QFETCH(int, events);
    QVERIFY2(platform::testing::networkGuardInPlace(), "the network guard is not in place");

    platform::testing::WorkingFolder folder;
    folder.copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/html"),
                  QStringLiteral("html"));
    // The lab raises no error of its own: every error box is a fault.
    MonkeySession session(seed, events);

    GateWatch gate;
    // The callbacks capture these by reference, so they must outlive the call to play.
    std::unique_ptr<Lab> lab;
    MonkeyRun& run = session.run;
    int runs = 0;
    run.start = [&] {
        lab = std::make_unique<Lab>();
        // Runs 1, 3, 5 start with the gate shut; runs 2, 4, 6 open it at once if the stations
        // window exists. This comes after beginRun, so the watch sees it as a forward step.
        gate.beginRun(&lab->menu());
        // Every other run, a student who knows the admission answers: chance passes it
        // too seldom to reach the emulator.
        if (++runs % 2 == 0 && stationsWindow())
            lab->menu().enableEmulator();
    };
    run.stop = [&] {
        // The gate lets go first; otherwise it would hold a pointer to a destroyed menu.
        gate.beginRun(nullptr);
        lab.reset();
    };
    run.main = [&]() -> QWidget* { return &lab->menu(); };
    run.rare = {QStringLiteral("ExitButton"), QStringLiteral("StationsWindow/ExitAction"),
                QStringLiteral("CancelButton")};
    // An empty string means no fault. Error boxes come first, so the gate is read only when there
    // are none.
    run.check = [&]() -> QString {
        if (!session.errors().isEmpty())
            return QStringLiteral("error box: ") + session.errors().join(QStringLiteral("; "));
        return gate.check();
    };
    const MonkeyRun::Result result = session.play("lab");
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    // Without this, a run that stopped early with no failure would pass.
    QCOMPARE(result.events, events);
    QCOMPARE(platform::testing::networkAttempts(), QStringList());
}

QTEST_MAIN(TestSdhlabMonkey)
#include "tst_sdhlab_monkey.moc"
