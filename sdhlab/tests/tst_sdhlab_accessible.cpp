// Every control a student uses in the lab has a name a screen reader can read.
#include "platform/messagerecorder.h"
#include "platform/testing/accessiblenames.h"
#include "platform/testing/workingfolder.h"
#include "shell/lab.h"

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
};

QTEST_MAIN(TestSdhlabAccessible)
#include "tst_sdhlab_accessible.moc"
