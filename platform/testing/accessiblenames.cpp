#include "platform/testing/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace platform::testing {

QStringList unnamedControls() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (!window->objectName().isEmpty() && !window->isVisible())
            window->show();
    QCoreApplication::processEvents();

    QStringList unnamed;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName().isEmpty())
            continue;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            const bool used = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                              qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c) ||
                              qobject_cast<QAbstractSpinBox*>(c);
            // The edit part and the popup of a list box are read with the list box; Qt's own
            // overflow button of a menu bar shows only when the bar does not fit.
            if (!used || qobject_cast<QComboBox*>(c->parentWidget()) ||
                QLatin1String(c->metaObject()->className()) == QLatin1String("QComboBoxListView") ||
                c->objectName() == QLatin1String("qt_menubar_ext_button"))
                continue;
            // Scroll bars' and spin boxes' own parts are not controls of their own.
            if (qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
                continue;
            const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 / %2 (%3)")
                               .arg(window->objectName(), c->objectName(),
                                    QLatin1String(c->metaObject()->className()));
        }
    }
    return unnamed;
}

} // namespace platform::testing
