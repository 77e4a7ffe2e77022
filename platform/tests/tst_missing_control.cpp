// A test that asks for a control its window lacks must fail alone: the tests after it still
// run. CTest reads this program's report (platform/tests/CMakeLists.txt), since its exit
// code is that of a failed run either way.
#include "platform/testing/lookup.h"

#include <QLineEdit>
#include <QTest>

using platform::testing::control;

class TestMissingControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingControlFailsItsTest() {
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        QLineEdit* edit = control<QLineEdit>(&window, "Edit9");
        edit->setText(QStringLiteral("typed into nothing"));
        QVERIFY(edit->isHidden());
    }

    void nextTestsStillRun() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("Edit1"));
        QCOMPARE(control<QLineEdit>(&window, "Edit1"), edit);
    }
};

QTEST_MAIN(TestMissingControl)
#include "tst_missing_control.moc"
