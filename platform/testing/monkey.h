#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace platform::testing {

// A student at the keyboard and mouse, as a seeded stream of random events against whatever
// top-level windows are on view: clicks (on any visible control, enabled or not, also on
// windows that a modal one blocks), double clicks, hovering, typing of every alphabet and of
// characters outside Windows-1251, very long and pasted texts, Enter, Escape, Tab, arrows,
// Alt+F4, list picks, window closes, moves and resizes. Every event goes through the window
// system's entry points, so a blocked window ignores it as it would for a student. The same
// seed gives the same events.
//
// A modal window holds the monkey only so long: after `modalBudget` events in it the monkey
// closes it (close box, Escape), so that the run goes on elsewhere; one that does not close
// is a failure (see stuckModal()).
class Monkey : public QObject {
public:
    explicit Monkey(std::uint64_t seed, QObject* parent = nullptr);
    ~Monkey() override;

    std::uint64_t seed() const { return m_seed; }

    // Does one event; returns it in words. Its handler may open a modal window, in which case
    // this returns once that window has closed.
    QString step();

    // Closes the modal window on top, or, when there is none, the window `main`: the run's end.
    QString windDown(QWidget* main);

    // A modal window that did not close though the monkey closed it again and again; empty
    // while there is none.
    QString stuckModal() const { return m_stuck; }

    // Events per modal window before the monkey leaves it.
    void setModalBudget(int events) { m_modalBudget = events; }

    // Controls (and menu bar entries) that end the program or leave a window half done, by
    // object name or as "Window/Control", and the close box of the main window: a student uses them
    // now and then, not as often as any other, so the run gets deep into the program. `share` is
    // their part of what would otherwise fall on them.
    void setRare(QWidget* main, const QStringList& controls, double share);

    // Events per window the monkey aimed at, by window name.
    const QMap<QString, int>& windowsSeen() const { return m_seen; }

    // Text of the kinds the monkey types, for tests that type one on purpose.
    enum class TextKind { Cyrillic, Latin, Digits, Signs, Outside1251, Mixed, Long, Breaks };
    QString text(TextKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The event generator (monkeyevents.cpp; its texts in monkeytexts.cpp).
    bool isRare(QWidget* top, const QString& name) const;
    int below(int n);
    bool chance(double p);
    template <class T> const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }

    // Visible top-level windows; `reachable` leaves out those a modal window blocks.
    QList<QWidget*> windows(bool reachable) const;
    QWidget* targetWindow();
    QString click(QWidget* top, bool twice);
    QString hover(QWidget* top);
    QString type(QWidget* top);
    QString paste(QWidget* top);
    QString key(QWidget* top);
    QString pickInList(QWidget* top);
    QString closeWindow(QWidget* top);
    QString reshape(QWidget* top);
    QString inPopup(QWidget* popup);

    // The modal answering (monkeymodal.cpp): the modal window on top once it has had its
    // events, or null.
    QWidget* modalOverBudget();
    QString leaveModal(QWidget* modal);

    // Events through the window system's entry points (monkeyinput.cpp).
    void sendKey(QWidget* top, int key, Qt::KeyboardModifiers modifiers, const QString& text = {});
    void sendText(QWidget* top, const QString& text);
    void clickAt(QWidget* top, QPoint point, bool twice);
    void clickOutside(QWidget* popup);

    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    // Top-level windows that a modal window blocks, as the window system tells them.
    QHash<QWidget*, bool> m_blocked;
    QPointer<QWidget> m_modal;
    int m_modalEvents = 0;
    int m_modalBudget = 300;
    int m_closeTries = 0;
    // Showings of modal windows so far, and as the last step found them.
    int m_modalShows = 0;
    int m_modalShowsSeen = 0;
    // The time stamps of the pointer's events, which tell double clicks.
    unsigned long m_mouseTime = 0;
    QString m_stuck;
    QPointer<QWidget> m_main;
    QStringList m_rare;
    double m_rareShare = 1;
    QMap<QString, int> m_seen;
};

// A monkey run over a program: `start` makes a new run of the program (the course or the lab,
// in the same working folder), `stop` ends it; `main` is its main window, whose close ends the
// run, upon which the next run starts, as when the student starts the program again.
// `check` reads the invariants after every event and returns what is broken, or nothing.
// The run also fails when an exception reaches it, when a modal window does not close, or
// when the event loop stops turning (a watchdog aborts the process, printing the seed).
struct MonkeyRun {
    std::uint64_t seed = 1;
    int events = 1000;
    std::function<void()> start;
    std::function<void()> stop;
    std::function<QWidget*()> main;
    std::function<QString()> check;
    // Events per modal window before the monkey leaves it.
    int modalBudget = 300;
    // Controls used seldom, and their share of the events (see Monkey::setRare).
    QStringList rare;
    double rareShare = 0.1;
    // The watchdog's patience with one event.
    int stallSeconds = 60;

    struct Result {
        QString failure; // empty when every invariant held
        int events = 0;
        int runs = 0; // program starts
        double seconds = 0;
        QStringList recent; // the last events, for the report
        QMap<QString, int> windowsSeen;
        double eventsPerSecond() const { return seconds > 0 ? events / seconds : 0; }
    };
    Result run();
};

// The failure of a run in words: seed, event number, what broke and the events before it.
QString describe(const MonkeyRun& run, const MonkeyRun::Result& result);

} // namespace platform::testing
