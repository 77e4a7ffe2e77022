#include "platform/testing/accessiblenames.h"

#include "platform/desktoprules.h"
#include "platform/effectbutton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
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

namespace {

QString nameOf(const QWidget* window, const QWidget* c) {
    return QStringLiteral("%1 / %2 (%3)")
        .arg(window->objectName(), c->objectName(), QLatin1String(c->metaObject()->className()));
}

// How wide `text` is laid out in `font`, line by line.
int widest(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Where the control shows its text, and how wide the text is there; width 0 when the control
// shows no text of its own that could be cut.
struct TextPlace {
    QRect room;
    int width = 0;
};

TextPlace placeOf(QWidget* c) {
    TextPlace place;
    if (auto* label = qobject_cast<QLabel*>(c)) {
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->text().isEmpty() || rich || !label->pixmap().isNull())
            return place;
        place.room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        place.width = widest(label->font(), label->text());
        // A wrapping label is cut when its lines need more height than it has.
        if (label->wordWrap())
            place.width = label->heightForWidth(label->width()) > label->height()
                              ? place.room.width() + 1
                              : 1;
        return place;
    }
    if (auto* box = qobject_cast<QGroupBox*>(c)) {
        if (box->title().isEmpty())
            return place;
        place.room = box->rect().adjusted(8, 0, -8, 0); // the caption's indent on each side
        place.width = widest(box->font(), box->title());
        return place;
    }
    auto* button = qobject_cast<QAbstractButton*>(c);
    if (!button || button->text().isEmpty())
        return place;
    // A picture button fits its words into its own face: only a control over it can cut them.
    if (qobject_cast<platform::EffectButton*>(c)) {
        place.room = button->rect();
        place.width = 1;
        return place;
    }
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QCheckBox*>(c))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(c))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(c))
        return place;
    place.room = button->style()->subElementRect(contents, &option, button);
    place.width = widest(button->font(), button->text());
    // A button that wraps its words over the lines its height allows.
    if (button->property("wrapsWords").toBool()) {
        const QRect need =
            QFontMetrics(button->font())
                .boundingRect(QRect(place.room.topLeft(), QSize(place.room.width(), 10000)),
                              Qt::TextWordWrap, button->text());
        place.width = need.height() > place.room.height() ? place.room.width() + 1
                                                          : std::min(need.width(), place.width);
    }
    return place;
}

// A control in front of `c` among its siblings that covers part, not all, of it.
const QWidget* inFrontOf(const QWidget* c) {
    const QWidget* parent = c->parentWidget();
    if (!parent)
        return nullptr;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (s && !s->isWindow() && s->isVisible() &&
            !s->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            !s->geometry().contains(c->geometry())) {
            // A sliver over its edge, more than the pixel or two where neighbours of a table
            // meet: a panel laid over most or all of it is there on purpose.
            const QRect both = s->geometry() & c->geometry();
            if (both.width() > 3 && both.height() > 3 &&
                (both.width() < c->width() / 3 || both.height() < c->height() / 3))
                return s;
        }
    }
    return nullptr;
}

} // namespace

QWidgetList windowsOnView() {
    QWidgetList windows;
    const QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->objectName().isEmpty() && window->isVisible() && (!modal || window == modal))
            windows << window;
    return windows;
}

QStringList focusOnUnseenControls(QWidgetList windows) {
    if (windows.isEmpty())
        windows = windowsOnView();
    QStringList unseen;
    for (QWidget* window : windows) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            unseen << window->objectName() + QStringLiteral(" / could not be made active");
            continue;
        }
        QCoreApplication::processEvents(); // what the window does after a change is done
        const int steps = int(window->findChildren<QWidget*>().size()) + 1;
        for (int i = 0; i < steps; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (focused && focused->window() == window && !platform::canBeSeen(focused)) {
                const QString name = nameOf(window, focused);
                if (!unseen.contains(name))
                    unseen << name;
            }
            QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        }
    }
    return unseen;
}

QStringList cutTexts(QWidgetList windows) {
    if (windows.isEmpty())
        windows = windowsOnView();
    QStringList cut;
    for (QWidget* window : windows) {
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->window() != window)
                continue;
            const TextPlace place = placeOf(c);
            if (place.width == 0)
                continue;
            QString text = qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text()
                           : qobject_cast<QGroupBox*>(c)
                               ? qobject_cast<QGroupBox*>(c)->title()
                               : qobject_cast<QAbstractButton*>(c)->text();
            text.replace(QLatin1String("\r\n"), QLatin1String(" "));
            if (place.width > place.room.width())
                cut << QStringLiteral("%1 / %2: \"%3\" needs %4 of %5 pixels")
                           .arg(window->objectName(), c->objectName(), text)
                           .arg(place.width)
                           .arg(place.room.width());
            else if (const QWidget* front = inFrontOf(c))
                cut << QStringLiteral("%1 / %2: \"%3\" lies partly under %4")
                           .arg(window->objectName(), c->objectName(), text,
                                front->objectName().isEmpty()
                                    ? QLatin1String(front->metaObject()->className())
                                    : front->objectName());
        }
    }
    return cut;
}

} // namespace platform::testing
