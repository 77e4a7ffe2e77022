// The event generator: which window the student aims at, and what they do there.
#include "platform/testing/monkey.h"
#include "platform/testing/monkeyreport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace platform::testing {

using namespace detail;

namespace {

// Line edits and spin boxes count even when read-only; a combo box counts when it is editable, and
// the two text editors when they accept changes.
bool isEditor(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->isReadOnly();
    return false;
}

// A control a student aims at, as opposed to what only lies on the window.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTextEdit*>(w) || isEditor(w);
}

// Visible widgets of the window `top` (its own, not those of other windows inside it).
QList<QWidget*> visibleWidgets(QWidget* top) {
    QList<QWidget*> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // findChildren() descends into dialogs parented to `top`, hence the window() test. A
        // widget of empty size has no point to click.
        if (w->window() == top && w->isVisible() && !w->size().isEmpty())
            found << w;
    }
    return found;
}

} // namespace

// A filter on qApp sees the events of the GUI thread's objects, which is how eventFilter() keeps
// m_blocked and m_modalShows current. The application object must exist by now, and a window
// blocked before this point counts as free until its next block event.
Monkey::Monkey(std::uint64_t seed, QObject* parent)
    : QObject(parent)
    , m_seed(seed)
    , m_random(seed) {
    qApp->installEventFilter(this);
}

Monkey::~Monkey() {
    qApp->removeEventFilter(this);
}

// closeWindow() and Alt+F4 in key() spare `main`; `share` is the probability with which such a
// close, or a rare control once drawn, goes ahead all the same.
void Monkey::setRare(QWidget* main, const QStringList& controls, double share) {
    m_main = main;
    m_rare = controls;
    m_rareShare = share;
}

// An entry may be a bare object name, which matches in any window, or "window/name", which ties it
// to one window name. Unnamed objects are never rare.
bool Monkey::isRare(QWidget* top, const QString& name) const {
    return !name.isEmpty() &&
           (m_rare.contains(name) || m_rare.contains(windowName(top) + QLatin1Char('/') + name));
}

// Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing from m_random, so the later
// events of a seed depend on how many real choices came before.
int Monkey::below(int n) {
    return n <= 1 ? 0 : int(m_random() % std::uint64_t(n));
}

// One draw is spent whatever `p` is, so adding or removing a call shifts the rest of a seed's run.
// chance(0.5) holds for remainders 0 to 499999; 0 never holds and 1 always does.
bool Monkey::chance(double p) {
    return double(m_random() % 1000000) < p * 1000000.0;
}

QList<QWidget*> Monkey::windows(bool reachable) const {
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowHandle())
            continue;
        if (reachable && (w->isMinimized() || m_blocked.value(w, false)))
            continue;
        list << w;
    }
    // The order of the list of top-level windows is not fixed; the seed's events must be.
    std::sort(list.begin(), list.end(),
              [](QWidget* a, QWidget* b) { return windowName(a) < windowName(b); });
    return list;
}

// Null comes back when nothing is reachable, unless the 6% branch finds a blocked or minimised
// window. A reachable modal window gets 0.94 x 0.8, about 75% of the calls, from its own branch;
// what remains is split between the active window and an even pick.
QWidget* Monkey::targetWindow() {
    const QList<QWidget*> reachable = windows(true);
    if (chance(0.06)) {
        // Clicking at a window that a modal one blocks, as students do.
        const QList<QWidget*> all = windows(false);
        if (!all.isEmpty())
            return pick(all);
    }
    if (reachable.isEmpty())
        return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && reachable.contains(modal) && chance(0.8))
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && reachable.contains(active) && chance(0.5))
        return active;
    return pick(reachable);
}

// A modal window over its budget comes first, then an open popup in 70% of the cases, then one
// random action on a window. Each action logs its text before it sends its input, so if the
// program crashes or hangs, the log already names the event. modalOverBudget() counts a step on
// each call and must run once here.
QString Monkey::step() {
    if (QWidget* modal = modalOverBudget())
        return leaveModal(modal);

    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(0.7))
        return inPopup(popup);

    QWidget* top = targetWindow();
    if (top)
        ++m_seen[windowName(top)];
    if (!top) {
        for (QWidget* w : windows(false)) {
            if (w->isMinimized()) {
                // The student finds the window on the task bar.
                const QString what =
                    QStringLiteral("restore %1 from the task bar").arg(windowName(w));
                eventLog().add(what);
                w->showNormal();
                return what;
            }
        }
        eventLog().add(QStringLiteral("nothing to reach"));
        QCoreApplication::processEvents();
        return QStringLiteral("nothing to reach");
    }
    // The thresholds are cumulative: a roll of 40 is not below 37 but is below 43, so it hovers,
    // which has 6% of the rolls. Rolls 96 to 99 reach the last line and bring single clicks to
    // 37%.
    const int roll = below(100);
    if (roll < 33)
        return click(top, false);
    if (roll < 37)
        return click(top, true);
    if (roll < 43)
        return hover(top);
    if (roll < 58)
        return type(top);
    if (roll < 61)
        return paste(top);
    if (roll < 76)
        return key(top);
    if (roll < 86)
        return pickInList(top);
    if (roll < 90)
        return closeWindow(top);
    if (roll < 93)
        return reshape(top);
    if (roll < 96) {
        const int ms = below(30);
        const QString what = QStringLiteral("wait %1 ms").arg(ms);
        eventLog().add(what);
        QElapsedTimer clock;
        clock.start();
        // Turning the event loop instead of sleeping lets timers and repaints run during the wait.
        // A drawn 0 skips the loop.
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return what;
    }
    return click(top, false);
}

QString Monkey::click(QWidget* top, bool twice) {
    const QList<QWidget*> all = visibleWidgets(top);
    // Controls weigh more than what merely lies on the window.
    QList<QWidget*> weighted;
    // A control enters the list five times, anything else once: one button among five labels takes
    // 5 of 10 entries, half the clicks.
    for (QWidget* w : all) {
        weighted << w;
        if (isControl(w))
            weighted << w << w << w << w;
    }
    QWidget* target = weighted.isEmpty() ? top : pick(weighted);
    // A rare target is redrawn once, and the second draw stands even if it is rare again. With one
    // tenth of the entries and a share of 0.2, a single rare control is hit 0.1 x 0.2 + 0.1 x 0.8
    // x 0.1 = 2.8% of the time.
    if (isRare(top, target->objectName()) && !chance(m_rareShare))
        target = pick(weighted);
    QRect area = target->rect();
    // `area` is in the coordinates of `within`; the two must change together, or the mapping to
    // the window goes wrong.
    QWidget* within = target;
    if (auto* view = qobject_cast<QAbstractItemView*>(target); view && view->model()) {
        const int rows = view->model()->rowCount(view->rootIndex());
        if (rows > 0) {
            const QRect item =
                view->visualRect(view->model()->index(below(rows), 0, view->rootIndex()));
            // A row scrolled out of sight has a rectangle outside the viewport; the whole view
            // then stays the target. Clipping keeps the point on the visible part of a half-shown
            // row.
            if (item.isValid() && view->viewport()->rect().intersects(item)) {
                within = view->viewport();
                area = item.intersected(view->viewport()->rect());
            }
        }
    } else if (auto* tabs = qobject_cast<QTabBar*>(target); tabs && tabs->count() > 0) {
        area = tabs->tabRect(below(tabs->count()));
    } else if (auto* bar = qobject_cast<QMenuBar*>(target)) {
        QList<QAction*> actions;
        for (QAction* a : bar->actions())
            if (a->isVisible() && !a->isSeparator())
                actions << a;
        if (!actions.isEmpty()) {
            QAction* action = pick(actions);
            if (isRare(top, action->objectName()) && !chance(m_rareShare))
                action = pick(actions);
            area = bar->actionGeometry(action);
        }
    }
    // A tab or menu title without a rectangle falls back to the whole widget. `within` is still
    // `target` here, since it changes only together with a non-empty row rectangle.
    if (area.isEmpty())
        area = target->rect();
    QPoint point;
    // Most clicks land in the middle half: for a width of 100 the offset is 0 to 50 less 25, so up
    // to 25 either side of the centre. The rest may fall anywhere in the area, its edge pixels
    // included.
    if (chance(0.7)) {
        point = area.center() + QPoint(below(area.width() / 2 + 1) - area.width() / 4,
                                       below(area.height() / 2 + 1) - area.height() / 4);
    } else {
        point = area.topLeft() + QPoint(below(area.width()), below(area.height()));
    }
    const QPoint inWindow = within->mapTo(top, point);
    const QString what = QStringLiteral("%1 %2 in %3")
                             .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"),
                                  nameOf(target), windowName(top));
    eventLog().add(what);
    clickAt(top, inWindow, twice);
    return what;
}

QString Monkey::hover(QWidget* top) {
    const QList<QWidget*> all = visibleWidgets(top);
    QWidget* target = all.isEmpty() ? top : pick(all);
    const QPoint point = target->mapTo(top, target->rect().center());
    const QString what =
        QStringLiteral("pointer over %1 in %2").arg(nameOf(target), windowName(top));
    eventLog().add(what);
    // The centre of a widget may lie beyond the window's edge, so the point is clamped. The time
    // stamp comes from the counter that clickAt() also advances, which keeps mouse events in
    // order.
    if (QWindow* window = top->windowHandle()) {
        const QPointF local(qBound(0, point.x(), window->width() - 1),
                            qBound(0, point.y(), window->height() - 1));
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, int(++m_mouseTime));
    }
    return what;
}

QString Monkey::type(QWidget* top) {
    QWidget* focus = QApplication::focusWidget();
    // Text goes where the focus is. An editor is clicked first when the focus is outside `top`,
    // and in 30% of the other cases to move between fields; a window without editors gets the keys
    // all the same.
    if (!focus || focus->window() != top || chance(0.3)) {
        QList<QWidget*> editors;
        for (QWidget* w : visibleWidgets(top))
            if (isEditor(w))
                editors << w;
        if (!editors.isEmpty()) {
            QWidget* editor = pick(editors);
            const QString what =
                QStringLiteral("click into %1 in %2").arg(nameOf(editor), windowName(top));
            eventLog().add(what);
            clickAt(top, editor->mapTo(top, editor->rect().center()), false);
            if (!top || !QApplication::focusWidget())
                return what;
        }
    }
    const int roll = below(100);
    const TextKind kind = roll < 25   ? TextKind::Cyrillic
                          : roll < 40 ? TextKind::Latin
                          : roll < 62 ? TextKind::Digits
                          : roll < 72 ? TextKind::Signs
                          : roll < 84 ? TextKind::Outside1251
                          : roll < 96 ? TextKind::Mixed
                                      : TextKind::Long;
    const QString typed = text(kind);
    const QString what =
        QStringLiteral("type %1 into %2 in %3")
            .arg(shown(typed), nameOf(QApplication::focusWidget()), windowName(top));
    eventLog().add(what);
    sendText(top, typed);
    return what;
}

QString Monkey::paste(QWidget* top) {
    const int roll = below(100);
    const QString clip = roll < 30   ? text(TextKind::Breaks)
                         : roll < 55 ? text(TextKind::Long)
                         : roll < 75 ? text(TextKind::Outside1251)
                                     : text(TextKind::Mixed);
    // The clipboard must hold the text before the shortcut goes out, as a widget reads it when it
    // handles the key. This replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(clip);
    const QString what =
        QStringLiteral("paste %1 into %2 in %3")
            .arg(shown(clip), nameOf(QApplication::focusWidget()), windowName(top));
    eventLog().add(what);
    if (chance(0.8))
        sendKey(top, Qt::Key_V, Qt::ControlModifier);
    else
        sendKey(top, Qt::Key_Insert, Qt::ShiftModifier);
    return what;
}

QString Monkey::key(QWidget* top) {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* words;
    };
    // Each entry is equally likely, 1 in 21. Adding or reordering entries changes which key a
    // given seed presses.
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
        {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_F1, Qt::NoModifier, "F1"},
        {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    };
    // Keys go to the active window, when the monkey can reach it.
    QWidget* active = QApplication::activeWindow();
    if (active && windows(true).contains(active))
        top = active;
    const Key& k = keys[below(int(std::size(keys)))];
    const QString what =
        QStringLiteral("%1 in %2 at %3")
            .arg(QLatin1String(k.words), windowName(top), nameOf(QApplication::focusWidget()));
    eventLog().add(what);
    // The key may destroy the window, so the close after it checks this guard and not `top`.
    QPointer<QWidget> window(top);
    QString text;
    if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (k.key == Qt::Key_Escape)
        text = QString(QChar(0x1b));
    else if (k.key == Qt::Key_Space)
        text = QStringLiteral(" ");
    else if (k.key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    // Enter, Escape, Space and Tab carry a character as from a keyboard; the other keys go out
    // without text. In the close that follows, m_main and modal windows are spared except by the
    // rare share.
    sendKey(top, k.key, k.modifiers, text);
    // Alt+F4 is the window system's: it asks the active window to close.
    if (k.key == Qt::Key_F4 && window && window->isVisible() && window->windowHandle() &&
        ((window != m_main && !window->isModal()) || chance(m_rareShare)))
        window->windowHandle()->close();
    return what;
}

QString Monkey::pickInList(QWidget* top) {
    QList<QWidget*> lists;
    for (QWidget* w : visibleWidgets(top))
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            lists << w;
    if (lists.isEmpty())
        return click(top, false);
    QWidget* list = pick(lists);
    if (auto* combo = qobject_cast<QComboBox*>(list); combo && chance(0.6)) {
        // Up and down in a closed list pick the neighbouring item.
        const QString what =
            QStringLiteral("focus %1 in %2 and pick by keys").arg(nameOf(list), windowName(top));
        eventLog().add(what);
        // The click gives the combo box the focus that the arrow keys need. If it opens the list
        // instead, later steps can handle that through inPopup().
        clickAt(top, list->mapTo(top, list->rect().center()), false);
        if (QApplication::activePopupWidget()) // the click opened the list
            return what;
        QPointer<QWidget> window(top);
        // Comparing the count of modal shows catches a modal window that a key opened even if it
        // has closed again; the rest of the 1 to 4 keys are then dropped.
        const int shows = m_modalShows;
        for (int i = 0, n = 1 + below(4); i < n && window && shows == m_modalShows; ++i)
            sendKey(window, chance(0.6) ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        return what;
    }
    return click(top, chance(0.15));
}

// Escape takes 15%, and a click outside 10% of the remaining 85%, so 8.5%, provided another window
// is reachable. The other cases choose a menu item or click inside.
QString Monkey::inPopup(QWidget* popup) {
    if (chance(0.15)) {
        const QString what = QStringLiteral("Escape in popup %1").arg(nameOf(popup));
        eventLog().add(what);
        sendKey(popup, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
        return what;
    }
    if (chance(0.1)) {
        const QList<QWidget*> others = windows(true);
        for (QWidget* w : others) {
            if (w != popup) {
                const QString what = QStringLiteral("click beside popup %1").arg(nameOf(popup));
                eventLog().add(what);
                // Outside the popup: it goes, the click is taken by the popup's closing.
                clickOutside(popup);
                return what;
            }
        }
    }
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        QList<QAction*> actions;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                actions << a;
        if (!actions.isEmpty()) {
            QAction* action = pick(actions);
            const QString what =
                QStringLiteral("menu item \"%1\"%2")
                    .arg(action->text(),
                         action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            eventLog().add(what);
            clickAt(popup, menu->actionGeometry(action).center(), false);
            return what;
        }
    }
    return click(popup, false);
}

QString Monkey::closeWindow(QWidget* top) {
    // The main window's close ends the program, a modal one's leaves its work half done.
    if ((top == m_main || top->isModal()) && !chance(m_rareShare))
        return click(top, false);
    const QString what = QStringLiteral("close box of %1").arg(windowName(top));
    eventLog().add(what);
    // For a blocked window the attempt is logged, but the window is not asked to close.
    if (QWindow* window = top->windowHandle(); window && !m_blocked.value(top, false))
        window->close();
    return what;
}

QString Monkey::reshape(QWidget* top) {
    const int roll = below(100);
    QString what;
    if (roll < 50) {
        // Sizes run from 150 x 100 to 1649 x 1099; the widget's own minimum and maximum still
        // limit the result.
        const QSize size(150 + below(1500), 100 + below(1000));
        what = QStringLiteral("resize %1 to %2 x %3")
                   .arg(windowName(top))
                   .arg(size.width())
                   .arg(size.height());
        eventLog().add(what);
        top->resize(size);
    } else if (roll < 70) {
        const QPoint place(below(1200) - 100, below(800) - 50);
        what =
            QStringLiteral("move %1 to %2, %3").arg(windowName(top)).arg(place.x()).arg(place.y());
        eventLog().add(what);
        top->move(place);
    } else if (roll < 80) {
        // A minimised window drops out of windows(true); it can return through the last branch
        // here or, when nothing is reachable, through step().
        what = QStringLiteral("minimise %1").arg(windowName(top));
        eventLog().add(what);
        top->showMinimized();
    } else if (roll < 90) {
        what = QStringLiteral("maximise %1").arg(windowName(top));
        eventLog().add(what);
        top->showMaximized();
    } else {
        // From the task bar: every minimised window comes back.
        what = QStringLiteral("restore the minimised windows");
        eventLog().add(what);
        for (QWidget* w : windows(false))
            if (w->isMinimized())
                w->showNormal();
    }
    return what;
}

} // namespace platform::testing
