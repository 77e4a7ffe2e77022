// One student's road through the whole course, from start-up to the results file, in the
// order a student walks it. Each section is a step; a step that fails stops the road.
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "finaltestdriver.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <optional>

using platform::testing::control;
using platform::testing::ModalWatch;
using Section = MenuWindow::Section;

namespace {

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFlexmuxRoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUp();
    void registration();
    void introduction();
    void theoryWithTheThreeSheets();
    void bench();
    void task();
    void finalTestAndResultDialog();
    void resultsFile();

private:
    MenuWindow& menu() { return m_course->menu(); }
    // What this road has done to the record, as the file must show it.
    QByteArray expectedCounters() const;

    std::optional<platform::testing::WorkingFolder> m_folder;
    std::optional<platform::MessageRecorder> m_messages;
    std::unique_ptr<Course> m_course;
    QString m_brokenAt;
    std::array<std::array<int, 2>, 3> m_sheetChecks{};
    int m_testStarts = 0;
    int m_testCorrect = 0;
};

void TestFlexmuxRoad::initTestCase() {
    m_folder.emplace();
    // The program is started in its own folder, where its pages and pictures lie.
    const QString beside = QCoreApplication::applicationDirPath();
    m_folder->copyIn(beside + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
    m_folder->copyIn(beside + QStringLiteral("/html"), QStringLiteral("html"));
    m_messages.emplace();
    m_course = std::make_unique<Course>();
}

void TestFlexmuxRoad::init() {
    if (!m_brokenAt.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the road broke at ") + m_brokenAt));
}

void TestFlexmuxRoad::cleanup() {
    if (QTest::currentTestFailed() && m_brokenAt.isEmpty())
        m_brokenAt = QString::fromLatin1(QTest::currentTestFunction());
    // No step of the road raises a message it does not read itself.
    if (m_brokenAt.isEmpty())
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(u'\n')));
}

void TestFlexmuxRoad::cleanupTestCase() {
    m_course.reset();
    m_messages.reset();
    m_folder.reset();
}

QByteArray TestFlexmuxRoad::expectedCounters() const {
    QByteArray lines;
    for (const auto& sheet : m_sheetChecks) {
        for (int page : sheet)
            lines += QByteArray::number(page) + "\r\n";
    }
    lines += QByteArray::number(m_testStarts) + "\r\n";
    lines += QByteArray::number(m_testCorrect) + "\r\n";
    return lines;
}

void TestFlexmuxRoad::startUp() {
    QVERIFY(menu().isVisible());
    QVERIFY(menu().windowState() & Qt::WindowMaximized);
    QVERIFY(control(&menu(), "Panel1")->isVisible());
    // Every window of the course exists from the start, hidden but for the menu.
    // Still to come in this list: TheoryWindow and IntroWindow.
    QStringList hidden;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &menu() && !window->objectName().isEmpty())
            hidden << window->objectName() + (window->isVisible() ? QStringLiteral(" shown") : "");
    }
    hidden.sort();
    QCOMPARE(hidden, (QStringList{"FinalTestWindow", "LoopbackDialog", "ResponseBenchWindow",
                                  "ResultDialog", "SectionSheet1", "SectionSheet2", "SectionSheet3",
                                  "TaskWindow", "VfLevelDialog"}));
}

void TestFlexmuxRoad::registration() {
    click(&menu(), "EffectButton10");
    control<QLineEdit>(&menu(), "Edit1")->setText(QStringLiteral("Кузнецов"));
    control<QLineEdit>(&menu(), "Edit2")->setText(QStringLiteral("Илья"));
    control<QLineEdit>(&menu(), "Edit3")->setText(QStringLiteral("МЭС-31"));
    click(&menu(), "EffectButton11");
    QVERIFY(menu().sectionButton(Section::Introduction)->isVisible());
    QVERIFY(!menu().sectionButton(Section::Theory)->isVisible());
    QCOMPARE(
        bytes(m_folder->path(QStringLiteral("Test.txt"))),
        QByteArray("\xCA\xF3\xE7\xED\xE5\xF6\xEE\xE2\r\n\xC8\xEB\xFC\xFF\r\n\xCC\xDD\xD1-31\r\n"));
}

// The sections below stand in for their windows until these are part of the course: each
// marks its section done through the menu, as its window's exit does, and is reported as
// skipped. Replace each with the student's walk through the window.

void TestFlexmuxRoad::introduction() {
    QVERIFY(menu().completeSection(Section::Introduction));
    QSKIP("stand-in: the introduction's four pages and its menu button");
}

void TestFlexmuxRoad::theoryWithTheThreeSheets() {
    // Each sheet page checked once, right at the first try, would make every count 1 here.
    QVERIFY(menu().completeSection(Section::Theory));
    QSKIP("stand-in: theory steps 1 to 13 with sheets 1 to 3 checked until right");
}

void TestFlexmuxRoad::bench() {
    QVERIFY(menu().completeSection(Section::Bench));
    QSKIP("stand-in: loopback, channel, VF level, -13 dB, readings, exit");
}

void TestFlexmuxRoad::task() {
    QVERIFY(menu().completeSection(Section::Task));
    QSKIP("stand-in: the drawn variant's seven counts entered, checked, exit");
}

void TestFlexmuxRoad::finalTestAndResultDialog() {
    platform::EffectButton* fifth = menu().sectionButton(Section::FinalTest);
    QVERIFY(fifth->isVisible());
    const QImage unmarked = fifth->enterImage().toImage();
    QStringList seen;
    ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
        seen << control<QLabel>(dialog, "Label1")->text()
             << control<QLabel>(dialog, "Label2")->text();
        click(dialog, "EffectButton3");
        click(dialog, "EffectButton1");
        seen << QString::number(control(dialog, "EffectButton3")->isVisible());
        click(dialog, "EffectButton2");
    });
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        auto& run = static_cast<FinalTestWindow&>(*window);
        for (int position = 1; position <= RunLength; ++position) {
            // The question on screen is the drawn one, answered with the bank's right answer.
            QCOMPARE(finaltest::entryOnScreen(window),
                     int(run.drawnQuestions()[size_t(position - 1)]));
            finaltest::play(window, finaltest::Move::Right);
        }
    });
    click(&menu(), "EffectButton5");
    QVERIFY2(test.ok(), qPrintable(test.failure()));
    QVERIFY2(result.ok(), qPrintable(result.failure()));
    m_testStarts = 1;
    m_testCorrect = 15;
    QCOMPARE(seen, (QStringList{QStringLiteral("Правильно отвечено: 15"),
                                QStringLiteral("Неправильно отвечено: 0"), QStringLiteral("0")}));
    QVERIFY(!m_course->finalTest().isVisible());
    QVERIFY(menu().isVisible());
    QVERIFY(fifth->enterImage().toImage() != unmarked); // every answer right: marked done
}

void TestFlexmuxRoad::resultsFile() {
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("Test.txt"))));
    const QByteArray file = bytes(m_folder->path(QStringLiteral("Test.exe")));
    QCOMPARE(file.count("\r\n"), 11);
    QCOMPARE(
        file,
        QByteArray("\xCA\xF3\xE7\xED\xE5\xF6\xEE\xE2\r\n\xC8\xEB\xFC\xFF\r\n\xCC\xDD\xD1-31\r\n") +
            expectedCounters());
}

QTEST_MAIN(TestFlexmuxRoad)
#include "tst_flexmux_road.moc"
