// Every control a student uses in the lab has a name a screen reader can read.
#include "admission/admissionwindow.h"
#include "platform/messagerecorder.h"
#include "platform/testing/accessiblenames.h"
#include "platform/testing/lookup.h"
#include "platform/testing/workingfolder.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QTest>

class TestSdhlabAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsNamed() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Lab lab;
        const QStringList unnamed = platform::testing::unnamedControls();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Escape presses "Cancel" where a window has one, and closes nothing elsewhere.
    void escapeOnlyCancels() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Lab lab;
        const QStringList cancelling{"AppChoiceDialog", "TableChoiceDialog", "SubrackWindow",
                                     "PayloadWindow", "AllocationWindow"};
        platform::testing::unnamedControls(); // every window on view
        QStringList closed;
        QStringList seen;
        for (QWidget* window : platform::testing::windowsOnView()) {
            seen << window->objectName();
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(target, Qt::Key_Escape);
            if (!window->isVisible())
                closed << window->objectName();
        }
        for (const QString& name : cancelling)
            QVERIFY2(seen.contains(name), qPrintable(name));
        closed.sort();
        QStringList expected = cancelling;
        expected.sort();
        QCOMPARE(closed, expected);
    }

    // Through every window and state: the focus never lands on a control the student cannot
    // see, and no text is cut or lies beneath something else.
    void nothingUnseenOrCut() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Lab lab;
        QStringList faults;
        auto look = [&](const QString& state, const QWidgetList& windows = {}) {
            for (const QString& fault : platform::testing::focusOnUnseenControls(windows) +
                                            platform::testing::cutTexts(windows))
                faults << state + QStringLiteral(": ") + fault;
        };
        auto click = [&](QWidget* window, const char* name) {
            QTest::mouseClick(platform::testing::control(window, name), Qt::LeftButton);
        };
        look(QStringLiteral("menu"), {&lab.menu()});
        lab.menu().enableEmulator();
        look(QStringLiteral("menu, emulator open"), {&lab.menu()});
        AdmissionWindow& admission = lab.admission();
        click(&lab.menu(), "AdmissionButton");
        look(QStringLiteral("admission"), {&admission});
        click(&admission, "StartButton");
        look(QStringLiteral("admission question"), {&admission});
        admission.hide();

        platform::testing::unnamedControls(); // every window on view
        look(QStringLiteral("windows"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSdhlabAccessible)
#include "tst_sdhlab_accessible.moc"
