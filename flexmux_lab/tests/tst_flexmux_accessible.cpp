// Every control a student uses in the course has a name a screen reader can read.
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/accessiblenames.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QTest>

class TestFlexmuxAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsNamed() {
        platform::testing::WorkingFolder folder(QCoreApplication::applicationDirPath());
        platform::MessageRecorder messages;
        Course course;
        // Read while a run of the final test is up, so that its answers carry their texts.
        QStringList unnamed;
        platform::testing::ModalWatch run(QStringLiteral("FinalTestWindow"), [&](QWidget* w) {
            unnamed = platform::testing::unnamedControls();
            w->close();
        });
        course.menu().sectionButton(MenuWindow::Section::FinalTest)->show();
        QTest::mouseClick(course.menu().sectionButton(MenuWindow::Section::FinalTest),
                          Qt::LeftButton);
        QVERIFY2(run.ok(), qPrintable(run.failure()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFlexmuxAccessible)
#include "tst_flexmux_accessible.moc"
