/*
 * Opens the instructions page through the real menu, first with the page or its picture damaged,
 * then with links that lead away, and checks what the browser ends up showing. Each test lays out
 * its own html folder in a WorkingFolder before it makes the Lab, then goes through
 * openInstructions. The MessageRecorder made ahead of the Lab must stay empty, so damage may show
 * in the browser but not as a recorded message.
 */
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/offline.h"
#include "platform/testing/workingfolder.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using platform::MessageRecorder;
using platform::PageView;
using platform::testing::control;
using platform::testing::writeFile;

namespace {

// The instructions as the student opens them: the menu's first button.
PageView* openInstructions(Lab& lab) {
    QTest::mouseClick(control(&lab.menu(), "InstructionsButton"), Qt::LeftButton);
    auto* browser = control<PageView>(&lab.guide(), "Browser");
    // The answer is dropped; the call is made for its loading, so that callers can read
    // currentPath and the links straight away.
    browser->showsErrorPage(); // loads the requested page
    return browser;
}

// The menu still answers: the instructions close and open again.
bool menuGoesOn(Lab& lab) {
    // Closed first, so that a visible guide at the end can only come from the second click.
    lab.guide().close();
    QTest::mouseClick(control(&lab.menu(), "InstructionsButton"), Qt::LeftButton);
    return lab.menu().isVisible() && lab.guide().isVisible();
}

} // namespace

class TestSdhlabFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingData_data();
    void missingData();
    void pagesStayLocal();
};

void TestSdhlabFaults::missingData_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("spoil");
    // True where the page itself cannot be read. A lost picture leaves the text readable, so the
    // mux.png rows expect false.
    QTest::addColumn<bool>("errorPage");
    QTest::newRow("metod.htm removed") << "html/metod.htm"
                                       << "removed" << true;
    QTest::newRow("metod.htm a folder") << "html/metod.htm"
                                        << "folder" << true;
    // With a plain file in place of the folder, html/metod.htm cannot exist beneath it.
    QTest::newRow("html a file") << "html"
                                 << "file" << true;
    QTest::newRow("its picture removed") << "html/mux.png"
                                         << "removed" << false;
    QTest::newRow("its picture a folder") << "html/mux.png"
                                          << "folder" << false;
    QTest::newRow("its picture not a picture") << "html/mux.png"
                                               << "text" << false;
}

void TestSdhlabFaults::missingData() {
    QFETCH(QString, file);
    QFETCH(QString, spoil);
    QFETCH(bool, errorPage);
    platform::testing::WorkingFolder folder;
    // The damage is done to a copy, so each row starts from a whole html folder and the one beside
    // the program stays intact.
    folder.copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/html"),
                  QStringLiteral("html"));
    const QString path = folder.path(file);
    // The path is cleared in every row, since a folder or file of the same name can only be made
    // once it is free. "removed" matches no branch below and leaves the gap.
    QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    if (spoil == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (spoil == QLatin1String("file"))
        writeFile(path, "not a folder");
    else if (spoil == QLatin1String("text"))
        writeFile(path, "no picture here");

    MessageRecorder messages;
    Lab lab;
    PageView* browser = openInstructions(lab);
    QVERIFY(lab.guide().isVisible());
    QCOMPARE(browser->showsErrorPage(), errorPage);
    QCOMPARE(messages.texts(), QStringList());
    QVERIFY(menuGoesOn(lab));
}

void TestSdhlabFaults::pagesStayLocal() {
    // Checked first, because the empty list of attempts at the end means little without the guard.
    QVERIFY2(platform::testing::networkGuardInPlace(), "the network guard is not in place");
    platform::testing::WorkingFolder folder;
    const QStringList& away = platform::testing::addressesAway();
    writeFile(folder.path(QStringLiteral("html/metod.htm")),
              platform::testing::pageLinkingAway(QStringLiteral("two.htm")));
    writeFile(folder.path(QStringLiteral("html/two.htm")), "<html><body>two</body></html>");

    MessageRecorder messages;
    Lab lab;
    PageView* browser = openInstructions(lab);
    const QString home = browser->currentPath();
    // The one extra link is two.htm.
    QCOMPARE(platform::testing::pageLinks(browser).size(), away.size() + 1);
    for (const QString& link : away) {
        QVERIFY2(platform::testing::clickLink(browser, link), qPrintable(link));
        // Path and page must both stay as they were: the link is ignored, not tried and answered
        // with an error page.
        QCOMPARE(browser->currentPath(), home);
        QVERIFY(!browser->showsErrorPage());
    }
    // The same clicks follow a local link: the clicks above did reach the links.
    QVERIFY(platform::testing::clickLink(browser, QStringLiteral("two.htm")));
    QVERIFY2(browser->currentPath().endsWith(QStringLiteral("two.htm")),
             qPrintable(browser->currentPath()));
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(platform::testing::networkAttempts(), QStringList());
}

QTEST_MAIN(TestSdhlabFaults)
#include "tst_sdhlab_faults.moc"
