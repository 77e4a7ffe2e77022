/*
 * Feeds a running program random but repeatable input until a set number of events is spent or
 * something fails. MonkeyRun::run() starts the program, enters its event loop and from a zero
 * timer queues calls that run Monkey::step(), which picks a window and an action and logs the
 * action before sending it. The log is shared with the watchdog thread and the terminate handler.
 * Choices come from one seeded generator, so adding or dropping a draw changes what follows for a
 * given seed. At the end windDown() closes the windows one by one until the loop ends.
 */
#include "platform/testing/monkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace platform::testing {

namespace {

// What the monkey has done lately, shared with the watchdog thread and the terminate handler.
struct Log {
    // Taken by both add() and copy(), and not recursive, so neither may be called by code that
    // already holds it.
    std::mutex lock;
    QStringList recent;
    std::uint64_t seed = 0;
    int event = 0;
    // Every event, when LAB_MONKEY_LOG names a file to write them to.
    std::FILE* file = nullptr;
    void add(const QString& what) {
        std::lock_guard<std::mutex> hold(lock);
        recent << QStringLiteral("%1: %2").arg(event).arg(what);
        if (file)
            std::fprintf(file, "%s\n", recent.last().toUtf8().constData());
        if (recent.size() > 40)
            recent.removeFirst();
    }
    QStringList copy() {
        std::lock_guard<std::mutex> hold(lock);
        return recent;
    }
};

Log& log() {
    static Log instance;
    return instance;
}

// Both callers abort the process right after this, so the report is flushed at once. The lines
// come through copy(), since the watchdog thread may ask for them while the main thread is adding
// one.
void printReport(const char* what) {
    Log& l = log();
    std::fprintf(stderr, "\nmonkey: %s (seed %llu, event %d); the events before:\n", what,
                 static_cast<unsigned long long>(l.seed), l.event);
    for (const QString& line : l.copy())
        std::fprintf(stderr, "  %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString nameOf(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const QString words = button->text().isEmpty() ? button->accessibleName() : button->text();
        if (!words.isEmpty())
            name += QStringLiteral(" \"%1\"").arg(words.left(30));
    }
    if (!w->isEnabled())
        name += QStringLiteral(" (disabled)");
    return name;
}

// Also the key under which seen windows are counted, the sort key in windows() and the prefix of a
// "Window/control" rare entry, so a change here alters more than the log.
QString windowName(const QWidget* top) {
    if (!top)
        return QStringLiteral("no window");
    return top->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(top->windowTitle())
                                       : top->objectName();
}

// Cuts first and escapes afterwards, so an escape is never cut in half; the count is that of the
// whole text. A text of 30 letters shows its first 24, an ellipsis and "(30 characters)".
QString shown(const QString& text) {
    QString s = text.left(24);
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text.size() > 24 ? QStringLiteral("\"%1…\" (%2 characters)").arg(s).arg(text.size())
                            : QStringLiteral("\"%1\"").arg(s);
}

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
        // The children of a dialog owned by `top` are found here too, but their window() is the
        // dialog; a widget of empty size offers no point to click.
        if (w->window() == top && w->isVisible() && !w->size().isEmpty())
            found << w;
    }
    return found;
}

const QString CyrillicLetters =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString LatinLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString SignCharacters = QStringLiteral("!@#$%^&*()_+-=[]{};':\",./<>?\\|`~№«»—–… ");
// Characters that Windows-1251 cannot hold, surrogate pairs and joiners among them.
const QStringList OutsideCharacters = {
    QStringLiteral("漢"),     QStringLiteral("字"),      QStringLiteral("😀"),
    QStringLiteral("ą"),      QStringLiteral("ł"),       QStringLiteral("Ω"),
    QStringLiteral("ß"),      QStringLiteral("ي"),       QStringLiteral("\u200b"),
    QStringLiteral("\u202e"), QStringLiteral("e\u0301"), QStringLiteral("\ufeff"),
    QStringLiteral("𝔸"),      QStringLiteral("ё̈"),       QStringLiteral("ℕ"),
    QStringLiteral("①"),      QStringLiteral("٣"),       QStringLiteral("\u00a0")};
// Texts that numbers are read from, well and badly formed.
const QStringList NumberTexts = {QStringLiteral("0"),
                                 QStringLiteral("7"),
                                 QStringLiteral("15"),
                                 QStringLiteral("-3"),
                                 QStringLiteral("2,5"),
                                 QStringLiteral("2.5"),
                                 QStringLiteral("1e308"),
                                 QStringLiteral("1e400"),
                                 QStringLiteral("-0"),
                                 QStringLiteral("255"),
                                 QStringLiteral("256"),
                                 QStringLiteral("99999999999"),
                                 QStringLiteral(" 4 "),
                                 QStringLiteral("0x1F"),
                                 QStringLiteral("nan"),
                                 QStringLiteral("inf"),
                                 QStringLiteral("12345678901234567890")};

} // namespace

Monkey::Monkey(std::uint64_t seed, QObject* parent)
    : QObject(parent)
    , m_seed(seed)
    , m_random(seed) {
    qApp->installEventFilter(this);
}

Monkey::~Monkey() {
    qApp->removeEventFilter(this);
}

// Only observes: it returns false throughout, so events go on unchanged. The count of modal
// windows shown is compared before and after input is sent, which reveals a window that opened and
// closed again in between, when asking for the active modal window would show nothing.
bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isModal())
            ++m_modalShows;
    }
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
            // Connected once per window, when it first enters the table; without the removal, a
            // later window made at the same address would inherit the old one's blocked state.
            if (!m_blocked.contains(w))
                connect(w, &QObject::destroyed, this, [this, w] { m_blocked.remove(w); });
            m_blocked[w] = type == QEvent::WindowBlocked;
        }
    }
    return false;
}

void Monkey::setRare(QWidget* main, const QStringList& controls, double share) {
    m_main = main;
    m_rare = controls;
    m_rareShare = share;
}

bool Monkey::isRare(QWidget* top, const QString& name) const {
    return !name.isEmpty() &&
           (m_rare.contains(name) || m_rare.contains(windowName(top) + QLatin1Char('/') + name));
}

// Gives 0 to n - 1. For n of 1 or less the answer is 0 and no draw is taken, so the sequence does
// not move.
int Monkey::below(int n) {
    return n <= 1 ? 0 : int(m_random() % std::uint64_t(n));
}

// Takes one draw whatever `p` is: for 0.06, the remainders 0 to 59999 of a million count as yes.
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

// Six draws in a hundred go to any visible window, blocked and minimised ones included. Otherwise
// a reachable modal window is taken with 0.8, which makes 0.94 * 0.8 = 75.2 % of all draws, then
// the active one with 0.5, and the rest go to pick(). Null means that no window can be reached.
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

// Leaving a modal window that has used up its budget comes first, then an open popup, then the
// window drawn by targetWindow(). The call may return late: an action that opens a modal window
// can stay in that window's loop, and further steps then run inside this one.
QString Monkey::step() {
    QWidget* modal = QApplication::activeModalWidget();
    // A second showing of the same dialog object has the same pointer, so the count of showings is
    // compared as well; both counters then start afresh.
    if (modal != m_modal || m_modalShows != m_modalShowsSeen) {
        m_modal = modal;
        m_modalShowsSeen = m_modalShows;
        m_modalEvents = 0;
        m_closeTries = 0;
    }
    // With a budget of 100, the 101st step in one showing is the first to go to leaveModal(), and
    // those after it follow until the modal window changes.
    if (modal && ++m_modalEvents > m_modalBudget)
        return leaveModal(modal);

    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(0.7))
        return inPopup(popup);

    QWidget* top = targetWindow();
    if (top)
        ++m_seen[windowName(top)];
    // One minimised window is brought back per step; when there is none, pending events are
    // processed so that the program can move on.
    if (!top) {
        for (QWidget* w : windows(false)) {
            if (w->isMinimized()) {
                // The student finds the window on the task bar.
                const QString what =
                    QStringLiteral("restore %1 from the task bar").arg(windowName(w));
                log().add(what);
                w->showNormal();
                return what;
            }
        }
        log().add(QStringLiteral("nothing to reach"));
        QCoreApplication::processEvents();
        return QStringLiteral("nothing to reach");
    }
    // The bounds are running totals: of 100 rolls, 33 click, 4 double click, 6 hover, 15 type, 3
    // paste, 15 press a key, 10 pick in a list, 4 close, 3 reshape, 3 wait and the last 4 click
    // again. Moving one bound shifts share between the two actions beside it.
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
        log().add(what);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return what;
    }
    return click(top, false);
}

// `point` is in the coordinates of `top`. The events enter at the window, as those of the window
// system do, so Qt itself finds the widget under the point and holds back what is meant for a
// window behind a modal one.
void Monkey::clickAt(QWidget* top, QPoint point, bool twice) {
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    // What lies beyond a window's edge is not on view; the pointer stops at the edge.
    point.setX(qBound(0, point.x(), window->width() - 1));
    point.setY(qBound(0, point.y(), window->height() - 1));
    // A click brings its window to the front first, as the window manager does.
    if (!m_blocked.value(top, false) && QApplication::activeWindow() != top &&
        top->windowType() != Qt::Popup)
        top->activateWindow();
    const Qt::MouseButton button = chance(0.05) ? Qt::RightButton : Qt::LeftButton;
    const int shows = m_modalShows;
    // A press can close and delete the window; the guard then drops the events that remain.
    QPointer<QWindow> guard(window);
    const QPointF local(point);
    auto send = [&](QEvent::Type type) {
        if (!guard)
            return;
        const Qt::MouseButtons state = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        qt_handleMouseEvent(guard, local, guard->mapToGlobal(local), state, button, type,
                            Qt::NoModifier, int(++m_mouseTime));
    };
    // Each event is one tick later than the one before: a double click from time 0 uses 1, 2, 3
    // and 4, close enough together to count as one, and the next click starts at 10005.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // The second click of a double click lands on whatever the first one opened; when that
    // was a modal window that has come and gone meanwhile, it went there.
    if (twice && shows == m_modalShows) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
    }
    // Far apart from the next click, which is no double click then.
    m_mouseTime += 10000;
}

// Presses at -5, -5, outside the popup, which clickAt() cannot do because it holds the point
// inside the window. The press may close and delete the popup, hence the guard before the release.
void Monkey::clickOutside(QWidget* popup) {
    QWindow* window = popup->windowHandle();
    if (!window)
        return;
    QPointer<QWindow> guard(window);
    const QPointF local(-5, -5);
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, int(++m_mouseTime));
    if (guard)
        qt_handleMouseEvent(guard, local, guard->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, int(++m_mouseTime));
    m_mouseTime += 10000;
}

// Draws a widget, then a spot in it, and sends the click there. The description is made and logged
// first, because the click can delete the target or stay in a modal window's loop for many steps.
QString Monkey::click(QWidget* top, bool twice) {
    const QList<QWidget*> all = visibleWidgets(top);
    // Controls weigh more than what merely lies on the window.
    QList<QWidget*> weighted;
    // A control is entered five times and another widget once: with one button and three labels,
    // the button gets 5 of 8 draws.
    for (QWidget* w : all) {
        weighted << w;
        if (isControl(w))
            weighted << w << w << w << w;
    }
    QWidget* target = weighted.isEmpty() ? top : pick(weighted);
    // The draw is repeated once at most and the second one stands whatever it is, so a rare
    // control comes up somewhat more often than m_rareShare alone suggests.
    if (isRare(top, target->objectName()) && !chance(m_rareShare))
        target = pick(weighted);
    QRect area = target->rect();
    QWidget* within = target;
    if (auto* view = qobject_cast<QAbstractItemView*>(target); view && view->model()) {
        // visualRect() is in the viewport's coordinates, so the point is later mapped from there.
        // The row is drawn from all rows, and one scrolled out of view leaves the click to the
        // view as a whole.
        const int rows = view->model()->rowCount(view->rootIndex());
        if (rows > 0) {
            const QRect item =
                view->visualRect(view->model()->index(below(rows), 0, view->rootIndex()));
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
    if (area.isEmpty())
        area = target->rect();
    QPoint point;
    // Seven in ten land in the middle half: for a width of 40, below(21) - 10 gives -10 to 10
    // around the centre. The rest land anywhere in the area, edges included.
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
    log().add(what);
    clickAt(top, inWindow, twice);
    return what;
}

QString Monkey::hover(QWidget* top) {
    const QList<QWidget*> all = visibleWidgets(top);
    QWidget* target = all.isEmpty() ? top : pick(all);
    const QPoint point = target->mapTo(top, target->rect().center());
    const QString what =
        QStringLiteral("pointer over %1 in %2").arg(nameOf(target), windowName(top));
    log().add(what);
    if (QWindow* window = top->windowHandle()) {
        const QPointF local(qBound(0, point.x(), window->width() - 1),
                            qBound(0, point.y(), window->height() - 1));
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, int(++m_mouseTime));
    }
    return what;
}

// Letters come in texts of 1 to 20 characters; Long has 1000 to 20999, with one outside string
// inserted before the last character at the latest.
QString Monkey::text(TextKind kind) {
    // Draws single UTF-16 units, so `letters` must hold no surrogate pair; the outside characters,
    // which include some, are picked as whole strings instead.
    auto from = [this](const QString& letters, int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += letters[below(int(letters.size()))];
        return s;
    };
    switch (kind) {
    case TextKind::Cyrillic:
        return from(CyrillicLetters + QStringLiteral("  -"), 1 + below(20));
    case TextKind::Latin:
        return from(LatinLetters + QStringLiteral(" "), 1 + below(20));
    case TextKind::Digits:
        return chance(0.5) ? pick(NumberTexts) : from(QStringLiteral("0123456789"), 1 + below(6));
    case TextKind::Signs:
        return from(SignCharacters, 1 + below(8));
    case TextKind::Outside1251: {
        QString s;
        for (int i = 0, n = 1 + below(6); i < n; ++i)
            s += pick(OutsideCharacters);
        return s;
    }
    case TextKind::Mixed: {
        QString s;
        // Joins 1 to 5 texts of the kinds numbered 0 to Outside1251. Mixed has to be numbered
        // above that, or this call could go on nesting into itself.
        for (int i = 0, n = 1 + below(5); i < n; ++i)
            s += text(TextKind(below(int(TextKind::Outside1251) + 1)));
        return s;
    }
    case TextKind::Long: {
        QString s = from(CyrillicLetters + LatinLetters + SignCharacters, 1000 + below(20000));
        s.insert(below(int(s.size())), pick(OutsideCharacters));
        return s;
    }
    case TextKind::Breaks: {
        static const QStringList breaks = {QStringLiteral("\r\n"), QStringLiteral("\n"),
                                           QStringLiteral("\r"), QStringLiteral("\t"),
                                           QStringLiteral("\u2028")};
        return text(TextKind::Cyrillic) + pick(breaks) + text(TextKind::Latin) + pick(breaks);
    }
    }
    return {};
}

// Key events enter at the window and Qt hands them on to the widget with the focus. The press may
// delete the window, for example by closing a dialog, and the release is then left out.
void Monkey::sendKey(QWidget* top, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    QPointer<QWindow> guard(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (guard)
        qt_handleKeyEvent(guard, QEvent::KeyRelease, key, modifiers, text);
}

void Monkey::sendText(QWidget* top, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    // 65 characters or more go whole, and only when the focus is in `top` and takes input-method
    // text; 64 or fewer are pressed key by key.
    if (text.size() > 64 && focus && focus->window() == top &&
        focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        // A long text comes whole, as from an input method.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
        return;
    }
    // Not an editor: a student leans on the keyboard for a while, not for pages.
    const QString keys = text.left(64);
    QPointer<QWidget> window(top);
    const int shows = m_modalShows;
    // Keys after one that opened a modal window went to that window, however it ended.
    for (qsizetype i = 0; i < keys.size() && window && shows == m_modalShows; ++i) {
        QString one(keys[i]);
        if (keys[i].isHighSurrogate() && i + 1 < keys.size())
            one += keys[++i];
        const QChar upper = one[0].toUpper();
        // Qt's key codes for ASCII letters and digits are their upper-case character codes: "a"
        // gives 0x41, Qt::Key_A, without Shift, and "A" gives the same with it. Apart from the
        // space, other characters carry only their text, under Key_unknown.
        const int key = upper.unicode() < 0x80 && upper.isLetterOrNumber() ? upper.unicode()
                        : one == QLatin1String(" ")                        ? int(Qt::Key_Space)
                                                                           : int(Qt::Key_unknown);
        sendKey(window, key, one[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier, one);
    }
}

// Types where the focus is, but first clicks into an editor of `top` when the focus is elsewhere,
// and in three of ten cases even when it is not. With no editor on view the keys are sent all the
// same.
QString Monkey::type(QWidget* top) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != top || chance(0.3)) {
        QList<QWidget*> editors;
        for (QWidget* w : visibleWidgets(top))
            if (isEditor(w))
                editors << w;
        if (!editors.isEmpty()) {
            QWidget* editor = pick(editors);
            const QString what =
                QStringLiteral("click into %1 in %2").arg(nameOf(editor), windowName(top));
            log().add(what);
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
    log().add(what);
    sendText(top, typed);
    return what;
}

// Goes through the application's clipboard, replacing what was there, and then through a paste
// shortcut, so the focused control handles the text as it would a user's. Of 100 texts, 30 have
// line breaks, 25 are long, 20 are outside characters and 25 are mixed.
QString Monkey::paste(QWidget* top) {
    const int roll = below(100);
    const QString clip = roll < 30   ? text(TextKind::Breaks)
                         : roll < 55 ? text(TextKind::Long)
                         : roll < 75 ? text(TextKind::Outside1251)
                                     : text(TextKind::Mixed);
    QGuiApplication::clipboard()->setText(clip);
    const QString what =
        QStringLiteral("paste %1 into %2 in %3")
            .arg(shown(clip), nameOf(QApplication::focusWidget()), windowName(top));
    log().add(what);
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
    log().add(what);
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
        log().add(what);
        clickAt(top, list->mapTo(top, list->rect().center()), false);
        if (QApplication::activePopupWidget()) // the click opened the list
            return what;
        QPointer<QWidget> window(top);
        const int shows = m_modalShows;
        for (int i = 0, n = 1 + below(4); i < n && window && shows == m_modalShows; ++i)
            sendKey(window, chance(0.6) ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        return what;
    }
    return click(top, chance(0.15));
}

// Escape takes 15 % of the calls. A click beside the popup takes a tenth of the remaining 85 %, so
// 8.5 %, provided that another window can be reached; the rest go inside the popup.
QString Monkey::inPopup(QWidget* popup) {
    if (chance(0.15)) {
        const QString what = QStringLiteral("Escape in popup %1").arg(nameOf(popup));
        log().add(what);
        sendKey(popup, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
        return what;
    }
    if (chance(0.1)) {
        const QList<QWidget*> others = windows(true);
        for (QWidget* w : others) {
            if (w != popup) {
                const QString what = QStringLiteral("click beside popup %1").arg(nameOf(popup));
                log().add(what);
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
            log().add(what);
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
    log().add(what);
    // Closing through the window handle lets the program's own close handling run, as for the
    // close box. A blocked window is named in the log but left alone.
    if (QWindow* window = top->windowHandle(); window && !m_blocked.value(top, false))
        window->close();
    return what;
}

// Half the calls resize, 20 % move, and minimising, maximising and restoring get 10 % each. Sizes
// run from 150 x 100 to 1649 x 1099 and places from -100, -50 to 1099, 749, so a window can lie
// partly beyond the screen's edge.
QString Monkey::reshape(QWidget* top) {
    const int roll = below(100);
    QString what;
    if (roll < 50) {
        const QSize size(150 + below(1500), 100 + below(1000));
        what = QStringLiteral("resize %1 to %2 x %3")
                   .arg(windowName(top))
                   .arg(size.width())
                   .arg(size.height());
        log().add(what);
        top->resize(size);
    } else if (roll < 70) {
        const QPoint place(below(1200) - 100, below(800) - 50);
        what =
            QStringLiteral("move %1 to %2, %3").arg(windowName(top)).arg(place.x()).arg(place.y());
        log().add(what);
        top->move(place);
    } else if (roll < 80) {
        what = QStringLiteral("minimise %1").arg(windowName(top));
        log().add(what);
        top->showMinimized();
    } else if (roll < 90) {
        what = QStringLiteral("maximise %1").arg(windowName(top));
        log().add(what);
        top->showMaximized();
    } else {
        // From the task bar: every minimised window comes back.
        what = QStringLiteral("restore the minimised windows");
        log().add(what);
        for (QWidget* w : windows(false))
            if (w->isMinimized())
                w->showNormal();
    }
    return what;
}

// Tries 2, 5, 8 and so on send Escape and the others use the close box, since a window may answer
// to only one of them. The 51st try marks the window as stuck, which the runner takes as a
// failure; step() and windDown() set the count back when another modal window is on top.
QString Monkey::leaveModal(QWidget* modal) {
    if (++m_closeTries > 50)
        m_stuck = windowName(modal);
    QString what;
    if (m_closeTries % 3 == 2) {
        what = QStringLiteral("Escape to leave %1").arg(windowName(modal));
        log().add(what);
        sendKey(modal, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
    } else {
        what = QStringLiteral("close box to leave %1").arg(windowName(modal));
        log().add(what);
        if (QWindow* window = modal->windowHandle())
            window->close();
    }
    return what;
}

// Does one closing action per call, from the top down: popup, modal window, other windows, main
// window. The runner calls it again until the program's loop ends, since a close may bring up a
// question that has to be left first.
QString Monkey::windDown(QWidget* main) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const QString what = QStringLiteral("end: close popup %1").arg(nameOf(popup));
        log().add(what);
        popup->close();
        return what;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != m_modal) {
            m_modal = modal;
            m_closeTries = 0;
        }
        return leaveModal(modal);
    }
    // The other windows first, so the main window is on view when it closes.
    for (QWidget* w : windows(true)) {
        // Each window is passed over half the time: with two others open, one call in four goes
        // straight to the main window.
        if (w != main && w->windowHandle() && chance(0.5)) {
            const QString what = QStringLiteral("end: close %1").arg(windowName(w));
            log().add(what);
            w->windowHandle()->close();
            return what;
        }
    }
    const QString what = QStringLiteral("end: close %1").arg(windowName(main));
    log().add(what);
    if (main->windowHandle() && main->isVisible())
        main->windowHandle()->close();
    else
        main->close();
    return what;
}

namespace {

// Aborts the process, printing the seed and the last events, when the event loop has not
// come back for `seconds`.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : m_seconds(seconds)
        , m_thread([this] { watch(); }) {}
    // The flag is set under the lock, so it cannot slip in between the thread's test of it and its
    // wait; the notification then ends the wait early and the thread can be joined.
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void beat() { m_beat.store(now()); }

private:
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch() {
        // A first beat, since m_beat starts at 0 and could otherwise be read as a stall dating
        // from the clock's own start.
        beat();
        std::unique_lock<std::mutex> hold(m_lock);
        while (!m_stop) {
            // Looks about twice a second, so a stall is reported up to half a second or so after
            // the limit; a spurious wake-up only causes an extra look.
            m_wake.wait_for(hold, std::chrono::milliseconds(500));
            if (!m_stop && now() - m_beat.load() > m_seconds * 1000LL) {
                printReport("the event loop stopped turning");
                std::abort();
            }
        }
    }

    int m_seconds;
    std::atomic<std::int64_t> m_beat{0};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    // Has to stay the last member: the thread starts as this is constructed, and the lock, the
    // condition and the flags it uses must exist by then.
    std::thread m_thread;
};

// Watches the main window's close: once it has closed, the run is ending.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(QWidget* main)
        : m_main(main) {
        main->installEventFilter(this);
    }
    // A close event alone is not enough, because the window may refuse it and stay on view. Being
    // hidden without one does not count either.
    bool closed() const { return m_closeSeen && (!m_main || !m_main->isVisible()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_main && event->type() == QEvent::Close)
            m_closeSeen = true;
        return false;
    }

private:
    QPointer<QWidget> m_main;
    bool m_closeSeen = false;
};

} // namespace

// Starts the program as often as it takes to spend the events, one turn of the outer loop for each
// run of it. The order in a turn matters: the main window is asked for after start(), the steps
// run inside exec(), and stop() follows once that loop has ended.
MonkeyRun::Result MonkeyRun::run() {
    Result result;
    Log& l = log();
    l.seed = seed;
    l.event = 0;
    {
        std::lock_guard<std::mutex> hold(l.lock);
        l.recent.clear();
    }
    std::fprintf(stderr, "monkey: seed %llu, %d events\n", static_cast<unsigned long long>(seed),
                 events);
    if (const QString path = qEnvironmentVariable("LAB_MONKEY_LOG"); !path.isEmpty())
        l.file = std::fopen(QFile::encodeName(path).constData(), "w");
    // The offscreen platform's notes on what it cannot do, thousands of them, say nothing
    // about the program; the rest go on as before.
    static QtMessageHandler chained = nullptr;
    // A message handler is a plain function pointer and can capture nothing, so the earlier
    // handler is kept in a static variable.
    chained = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (chained)
                chained(type, context, message);
        });
    const std::terminate_handler previous = std::set_terminate([] {
        printReport("terminated (an exception escaped?)");
        std::abort();
    });

    QElapsedTimer clock;
    clock.start();
    Watchdog watchdog(stallSeconds);
    Monkey monkey(seed);
    monkey.setModalBudget(modalBudget);

    // The first failure is kept and later ones are dropped; an empty text from check() changes
    // nothing.
    auto fail = [&](const QString& why) {
        if (result.failure.isEmpty())
            result.failure = why;
    };

    while (result.events < events && result.failure.isEmpty()) {
        start();
        ++result.runs;
        QWidget* m = main();
        monkey.setRare(m, rare, rareShare);
        CloseWatch closeWatch(m);
        QTimer tick;
        tick.setInterval(0);
        bool queued = false;
        int endingTicks = 0;
        int windDowns = 0;
        // Modal and popup windows on top when each step in progress began: a step may run
        // inside another only once that one has opened a window of its own.
        QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> inProgress;

        auto once = [&] {
            // Cleared before the step, so that the timer can queue the next call from a loop this
            // step opens; cleared afterwards, no step would run inside a modal window.
            queued = false;
            watchdog.beat();
            // A step begun with nothing on top records two nulls. When its click opens a dialog,
            // the pair becomes the dialog and null, which differs, so steps run inside it; once
            // the dialog has closed the pair is equal again, and new steps wait for the outer one
            // to return.
            const QPair<QPointer<QWidget>, QPointer<QWidget>> onTop(
                QApplication::activeModalWidget(), QApplication::activePopupWidget());
            if (!inProgress.isEmpty() && inProgress.last() == onTop)
                return; // a wait or a synthetic click turning the loop inside a step
            if (closeWatch.closed()) {
                // The loop is given 2000 turns to end by itself; the next one fails the run and
                // ends the loop.
                if (++endingTicks > 2000) {
                    fail(QStringLiteral("the program did not end when its main window closed"));
                    QCoreApplication::exit(0);
                }
                return;
            }
            if (!result.failure.isEmpty() || result.events >= events) {
                inProgress << onTop;
                monkey.windDown(m);
                inProgress.removeLast();
                if (!monkey.stuckModal().isEmpty() || ++windDowns > 500) {
                    if (result.failure.isEmpty())
                        result.failure = QStringLiteral("modal window %1 does not close")
                                             .arg(monkey.stuckModal());
                    QCoreApplication::exit(0);
                }
                return;
            }
            // Counted before it runs: the steps inside a window it opens come after it.
            l.event = ++result.events;
            inProgress << onTop;
            // Caught here, because an exception must not pass through Qt's event loop.
            try {
                monkey.step();
            } catch (const std::exception& e) {
                fail(QStringLiteral("exception escaped: %1").arg(QString::fromUtf8(e.what())));
            } catch (...) {
                fail(QStringLiteral("exception escaped"));
            }
            inProgress.removeLast();
            if (!monkey.stuckModal().isEmpty())
                fail(QStringLiteral("modal window %1 does not close").arg(monkey.stuckModal()));
            // A minimised window still counts as visible in Qt, so it is enough; a popup or a tool
            // tip alone is not.
            if (result.failure.isEmpty() && !closeWatch.closed()) {
                bool onView = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    onView = onView || (w->isVisible() && w->windowType() != Qt::Popup &&
                                        w->windowType() != Qt::ToolTip);
                if (!onView)
                    fail(QStringLiteral("no window on view while the program runs"));
            }
            if (result.failure.isEmpty() && check)
                fail(check());
        };
        // Queued rather than called directly: a QTimer does not fire again while its own slot is
        // running, so a step that opened a modal window would hold up all further ones. This slot
        // returns at once, and `queued` keeps more than one call from waiting.
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            if (queued)
                return;
            queued = true;
            QMetaObject::invokeMethod(&tick, once, Qt::QueuedConnection);
        });
        tick.start();
        QCoreApplication::exec();
        // Stopped first, so that no further step is queued should stop() turn the event loop.
        tick.stop();
        stop();
        watchdog.beat();
        if (result.failure.isEmpty() && check)
            fail(check());
    }
    result.seconds = clock.elapsed() / 1000.0;
    qInstallMessageHandler(chained);
    std::fprintf(stderr,
                 "monkey: seed %llu: %d events in %d runs, %.1f s, %.0f events per second%s\n",
                 static_cast<unsigned long long>(seed), result.events, result.runs, result.seconds,
                 result.eventsPerSecond(), result.failure.isEmpty() ? "" : ", failed");
    // Copied before the lock below is held, since copy() takes the same one.
    result.recent = l.copy();
    result.windowsSeen = monkey.windowsSeen();
    if (l.file) {
        std::lock_guard<std::mutex> hold(l.lock);
        std::fclose(l.file);
        l.file = nullptr;
    }
    std::set_terminate(previous);
    return result;
}

// The event number is the one reached, not the length of the list, which has at most 40 lines.
// Lines with "end:" come from the winding down, carry the number of the last event and may have
// pushed earlier ones out.
QString describe(const MonkeyRun& run, const MonkeyRun::Result& result) {
    QString text = QStringLiteral("seed %1, event %2 of %3, program run %4: %5")
                       .arg(run.seed)
                       .arg(result.events)
                       .arg(run.events)
                       .arg(result.runs)
                       .arg(result.failure);
    text += QStringLiteral("\nthe events before:");
    for (const QString& line : result.recent)
        text += QStringLiteral("\n  ") + line;
    return text;
}

} // namespace platform::testing
