#include "platform/testing/lookup.h"

#include <QTest>

namespace platform::testing {

void missingControl(QWidget* window, const QString& name, const std::source_location& where) {
    const QByteArray message =
        "no control " + name.toUtf8() + " in " + window->objectName().toUtf8();
    if (!QTest::currentTestFunction())
        qFatal("%s", message.constData());
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void click(QWidget* window, const char* name, const std::source_location& where) {
    click(control(window, name, where));
}

} // namespace platform::testing
