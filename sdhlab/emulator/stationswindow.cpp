#include "emulator/stationswindow.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

#include <array>

using platform::guarded;

namespace {

// How an alarm box is painted: the button-highlight colour with black text unless told.
enum class Look { Plain, OnRed, OnWhite, OnLime, WhiteOnBlack, Empty };

struct AlarmCell {
    const char* text;
    Look look;
};

struct AlarmColumn {
    int x;
    std::array<AlarmCell, 4> rows; // Global Synthesis, Equipment above, station, Equipment below
};

constexpr Look P = Look::Plain;

// clang-format off
const std::array<AlarmColumn, 15> AlarmTable{{
    {184, {{{"EF", P},                  {"EF", P}, {"EF", P},                  {"EF", P}}}},
    {202, {{{"UG", P},                  {"UG", P}, {"UG", P},                  {"UG", P}}}},
    {230, {{{"AS", P},                  {"AS", P}, {"", Look::Empty},          {"AS", P}}}},
    {248, {{{"AT", Look::OnRed},        {"AT", P}, {"AT", Look::OnRed},        {"AT", P}}}},
    {275, {{{"UG", Look::OnWhite},      {"UG", P}, {"UG", Look::OnWhite},      {"UG", P}}}},
    {293, {{{"NG", P},                  {"NG", P}, {"NG", P},                  {"NG", P}}}},
    {320, {{{"HA", P},                  {"HA", P}, {"HI", P},                  {"HA", P}}}},
    {338, {{{"SA", P},                  {"SA", P}, {"", Look::Empty},          {"SA", P}}}},
    {355, {{{"DA", P},                  {"DA", P}, {"IN", P},                  {"DA", P}}}},
    {373, {{{"SF", P},                  {"SF", P}, {"", Look::Empty},          {"SF", P}}}},
    {391, {{{"ST", P},                  {"ST", P}, {"AC", P},                  {"ST", P}}}},
    {409, {{{"TC", Look::OnLime},       {"TC", P}, {"TC", Look::OnLime},       {"TC", P}}}},
    {437, {{{"AE", Look::OnLime},       {"AE", P}, {"AE", Look::OnLime},       {"AF", P}}}},
    {455, {{{"DC", Look::WhiteOnBlack}, {"DC", P}, {"DC", Look::WhiteOnBlack}, {"DC", P}}}},
    {473, {{{"LC", P},                  {"LC", P}, {"LC", P},                  {"LC", P}}}},
}};
// clang-format on

// The lines of the four alarm rows: beside the two titles, the station and the last title.
const std::array<int, 4> AlarmRowY{8, 32, 56, 344};

struct MenuEntry {
    const char* name;
    const char* title;                        // with the letter that Alt takes to it marked
    std::initializer_list<const char*> items; // every one disabled
};

const std::array<MenuEntry, 3> DecorationMenus{{
    {"View",
     "&View",
     {"Alpha mode", "Graphic mode", "Faulty element", "All element", "Complete synthesic list",
      "Network", "Sub Network/equipment", "References..."}},
    {"Bell", "&Bell", {"Disable", "Cut off", "Alarm Cut off"}},
    {"History", "H&istory", {"Display", "Print", "File"}},
}};

// The entry that the keyboard is on is drawn as the one whose menu is down: some styles
// mark only that one, and a student walking the bar with the arrows must see where they are.
class MenuBarLook : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected) &&
            (option->state & State_Enabled)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem current(*item);
                current.state |= State_Sunken;
                QProxyStyle::drawControl(element, &current, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The bar in its order: "View", "Bell", "Application_Choice", "History", "Help", "Exit".
QMenuBar* makeMenuBar(QAction* applicationChoice, QAction* help, QAction* exit, QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);
    auto* look = new MenuBarLook;
    look->setParent(bar);
    bar->setStyle(look);
    for (const MenuEntry& entry : DecorationMenus) {
        QMenu* menu = bar->addMenu(QLatin1String(entry.title));
        menu->setObjectName(QLatin1String(entry.name) + QStringLiteral("Menu"));
        for (const char* item : entry.items)
            menu->addAction(QLatin1String(item))->setEnabled(false);
        if (QLatin1String(entry.name) == QLatin1String("Bell"))
            bar->addAction(applicationChoice);
    }
    bar->addAction(help);
    bar->addAction(exit);
    return bar;
}

QLabel* titleBox(const char* name, const QString& text, int y, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(8, y, 169, 17);
    return box;
}

// The count at the left end of a title box; it never changes.
void count(const char* name, QLabel* box) {
    auto* label = new QLabel(QStringLiteral("0"), box);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(4, 1, 12, 15);
}

void alarmBox(const AlarmCell& cell, int row, int column, QPoint place, QWidget* parent) {
    auto* box = new QLabel(QLatin1String(cell.text), parent);
    box->setObjectName(QStringLiteral("AlarmBox%1_%2").arg(row + 1).arg(column + 1));
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(QRect(place, QSize(20, 17)));
    QPalette palette = box->palette();
    QColor background = palette.color(QPalette::Light);
    QColor text = Qt::black;
    switch (cell.look) {
    case Look::Plain:
        break;
    case Look::OnRed:
        background = Qt::red;
        break;
    case Look::OnWhite:
        background = Qt::white;
        break;
    case Look::OnLime:
        background = QColor(0x00, 0xff, 0x00);
        break;
    case Look::WhiteOnBlack:
        background = Qt::black;
        text = Qt::white;
        break;
    case Look::Empty:
        background = palette.color(QPalette::Button);
        break;
    }
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

} // namespace

StationsWindow::StationsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("StationsWindow"));
    setWindowTitle(QStringLiteral("Alarm Synthesis - Network Stations"));

    // The bar's own entries; the bar itself and the window's controls are made when the
    // window is first shown: a run that never enters the emulator does not pay for them.
    m_applicationChoice = new QAction(QStringLiteral("&Application_Choice"), this);
    m_applicationChoice->setObjectName(QStringLiteral("ApplicationChoiceAction"));
    m_help = new QAction(QStringLiteral("&Help"), this);
    m_help->setObjectName(QStringLiteral("HelpAction"));
    m_exit = new QAction(QStringLiteral("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("ExitAction"));
    connect(m_applicationChoice, &QAction::triggered, this,
            guarded([this] { Q_EMIT applicationChoiceRequested(); }));
    connect(m_exit, &QAction::triggered, this, guarded([this] { close(); }));

    // Creation set-up: no station selected, so no application to choose.
    m_applicationChoice->setEnabled(false);
}

void StationsWindow::setVisible(bool visible) {
    if (visible && !m_stationList)
        build();
    QWidget::setVisible(visible);
}

void StationsWindow::build() {
    applyManagerLook(this);
    // The client area below the menu bar, of its designed size.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFixedSize(551, 370);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    titleBox("GlobalSynthesis", QStringLiteral("Global Synthesis"), 8, area);
    count("AboveCount", titleBox("EquipmentAbove", QStringLiteral("Equipment above"), 32, area));
    count("BelowCount", titleBox("EquipmentBelow", QStringLiteral("Equipment below"), 344, area));

    auto* stationArea = new QFrame(area);
    stationArea->setObjectName(QStringLiteral("StationArea"));
    stationArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stationArea->setGeometry(6, 53, 545, 284);
    // Nothing to scroll: a network of one station.
    auto* scrollBar = new QScrollBar(Qt::Vertical, area);
    scrollBar->setObjectName(QStringLiteral("StationScrollBar"));
    scrollBar->setAccessibleName(QStringLiteral("Network Stations"));
    scrollBar->setRange(0, 0);
    scrollBar->setGeometry(536, 56, 12, 278);

    m_stationList = new QListWidget(area);
    m_stationList->setObjectName(QStringLiteral("StationList"));
    m_stationList->setAccessibleName(QStringLiteral("Network Stations"));
    m_stationList->addItem(QStringLiteral("M:0-S:0") + QString(22, QLatin1Char(' ')) +
                           QStringLiteral("1641SM26"));
    emulator::useDesignedRows(m_stationList);
    m_stationList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stationList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stationList->setGeometry(8, 56, 169, 17);
    QPalette listPalette = m_stationList->palette();
    listPalette.setColor(QPalette::Base, listPalette.color(QPalette::Button));
    m_stationList->setPalette(listPalette);
    m_stationList->installEventFilter(this);
    connect(m_stationList, &QListWidget::itemClicked, this, guarded([this] { clickStation(); }));

    for (int column = 0; column < int(AlarmTable.size()); ++column)
        for (int row = 0; row < 4; ++row)
            alarmBox(AlarmTable[column].rows[row], row, column,
                     {AlarmTable[column].x, AlarmRowY[row]}, area);

    layout->setMenuBar(makeMenuBar(m_applicationChoice, m_help, m_exit, this));
    // F10 takes the keyboard to the bar, and back, as Alt alone does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { toggleMenuBarKeys(); });
    // The bar's height, and so the window's, follows the face.
    adjustSize();
    platform::centreOnDesktop(this);
}

// The bar follows Alt as the desktop does: pressed and released alone, it highlights the
// first entry for the arrow keys, or ends that. F10 hands the bar the same two keys. (An Alt
// key event reads its own key into its modifiers: the press is made without it.)
void StationsWindow::toggleMenuBarKeys() {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &release);
}

void StationsWindow::showStations() {
    platform::bringToFront(this);
}

// The click has already selected the row it hit: a second click on the station takes the
// selection away again.
void StationsWindow::clickStation() {
    if (m_applicationChoice->isEnabled()) {
        m_stationList->clearSelection();
        m_applicationChoice->setEnabled(false);
    }
    if (!m_stationList->selectedItems().isEmpty())
        m_applicationChoice->setEnabled(true);
}

// The space bar clicks the station as the mouse does.
bool StationsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_stationList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        m_stationList->setCurrentRow(0, QItemSelectionModel::Select);
        auto click = [this] { clickStation(); };
        platform::runGuarded(click);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StationsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}
