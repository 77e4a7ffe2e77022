// The random student itself, on small programs made to break one rule each: the run must
// report what broke, and a sound program must come through it.
#include "platform/testing/monkey.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using platform::testing::MonkeyRun;

namespace {

// A dialog that will not close: its close box and Escape are refused.
class StubbornDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A main window whose one button does what `press` says, beside an entry box.
class Program {
public:
    explicit Program(std::function<void(QWidget*)> press) {
        m_main = std::make_unique<QWidget>();
        m_main->setObjectName(QStringLiteral("Main"));
        auto* layout = new QVBoxLayout(m_main.get());
        auto* button = new QPushButton(QStringLiteral("Go"), m_main.get());
        button->setObjectName(QStringLiteral("Go"));
        layout->addWidget(button);
        layout->addWidget(new QLineEdit(m_main.get()));
        QObject::connect(button, &QPushButton::clicked, m_main.get(),
                         [this, press] { press(m_main.get()); });
        m_main->installEventFilter(&m_ends);
        m_main->resize(300, 200);
        m_main->show();
    }
    QWidget* main() const { return m_main.get(); }

private:
    // The program ends when its main window closes.
    class Ends : public QObject {
    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close)
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            return false;
        }
    } m_ends;
    std::unique_ptr<QWidget> m_main;
};

MonkeyRun::Result runOn(std::function<void(QWidget*)> press, int events,
                        std::function<QString()> check = {}) {
    std::unique_ptr<Program> program;
    MonkeyRun run;
    run.seed = 5;
    run.events = events;
    run.modalBudget = 50;
    run.stallSeconds = 5;
    run.start = [&] { program = std::make_unique<Program>(press); };
    run.stop = [&] { program.reset(); };
    run.main = [&] { return program->main(); };
    run.check = std::move(check);
    return run.run();
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soundProgramComesThrough();
    void brokenRulesAreReported_data();
    void brokenRulesAreReported();
    void sameSeedSameEvents();
};

void TestMonkey::soundProgramComesThrough() {
    // A modal dialog that closes as dialogs do, and windows that come and go.
    const MonkeyRun::Result result = runOn(
        [](QWidget* main) {
            QDialog dialog(main);
            dialog.setObjectName(QStringLiteral("Dialog"));
            auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            dialog.exec();
        },
        1000);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    QCOMPARE(result.events, 1000);
    QVERIFY(result.windowsSeen.value(QStringLiteral("Dialog")) > 0);
    QVERIFY(result.runs > 1); // the main window was closed and the program started again
}

void TestMonkey::brokenRulesAreReported_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("report");
    QTest::newRow("a modal window that never closes") << 0 << "does not close";
    QTest::newRow("nothing left on view") << 1 << "no window on view";
    QTest::newRow("an invariant of the program") << 2 << "pressed three times";
}

void TestMonkey::brokenRulesAreReported() {
    QFETCH(int, rule);
    QFETCH(QString, report);
    int presses = 0;
    auto press = [&](QWidget* main) {
        ++presses;
        if (rule == 0) {
            StubbornDialog dialog(main);
            dialog.exec();
        } else if (rule == 1) {
            main->hide();
        }
    };
    const MonkeyRun::Result result = runOn(press, 5000, [&]() -> QString {
        return rule == 2 && presses >= 3 ? QStringLiteral("pressed three times") : QString();
    });
    QVERIFY2(result.failure.contains(report), qPrintable(result.failure));
    QVERIFY(result.events < 5000);
    QVERIFY(!result.recent.isEmpty());
}

void TestMonkey::sameSeedSameEvents() {
    auto press = [](QWidget*) {};
    const MonkeyRun::Result first = runOn(press, 300);
    const MonkeyRun::Result second = runOn(press, 300);
    QCOMPARE(first.recent, second.recent);
    QCOMPARE(first.runs, second.runs);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
