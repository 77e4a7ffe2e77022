/*
 * Builds the main window, a fixed-size stage of overlapping layers, and leads the student through
 * it. At the bottom lies the background with the five section buttons, above it the help panel,
 * and on top the title panel with the registration form. Registering hides the title panel and
 * shows the first section button; each later button appears when completeSection() is called for
 * the one before it. The stacking follows the order in which the widgets are created, so that
 * order matters as much as their coordinates.
 */
#include "shell/menuwindow.h"

#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/storedpicture.h"
#include "platform/windows.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using platform::EffectButton;
using platform::guarded;

namespace {

const QColor Olive(0x6b, 0x7a, 0x1e);
const QColor Navy(0x14, 0x30, 0x5c);

// The section buttons: words, place, and the done picture that marks them. The
// introduction reveals the theory before it loads its mark, the others after.
struct SectionRow {
    const char* name;
    const char* words;
    QPoint place;
    // Resolved through platform::workingPath() and loaded only when the section is completed, so a
    // missing file is not noticed at start-up.
    const char* donePicture;
    // Decides what happens when loading the picture throws: with true the next section is already
    // visible, with false it stays hidden.
    bool revealsFirst;
};

// The index of a row is the numeric value of its MenuWindow::Section and also the index in
// m_sections. Rows, enum and array have to keep the same order.
const std::array<SectionRow, 5> SectionRows{{
    {"EffectButton1", "Введение", {64, 56}, "\\Рисунки\\Button\\vv3.bmp", true},
    {"EffectButton2", "Теория", {56, 128}, "\\Рисунки\\Button\\z2.3.bmp", false},
    {"EffectButton3", "Измерение АЧХ", {56, 200}, "\\Рисунки\\Button\\z3.3.bmp", false},
    {"EffectButton4", "Задача", {56, 272}, "\\Рисунки\\Button\\z4.3.bmp", false},
    {"EffectButton5", "Итоговый тест", {56, 344}, "\\Рисунки\\Button\\Z5.3.bmp", false},
}};

// The parent owns the button, so the returned pointer must not be deleted.
EffectButton* makeButton(const char* name, const QString& words, const QRect& place,
                         QWidget* parent, int interval = 300) {
    auto* button = new EffectButton(words, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setInterval(interval);
    return button;
}

// An empty resource name leaves the picture to be loaded later.
QLabel* picture(const QString& resource, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (!resource.isEmpty())
        label->setPixmap(platform::storedPng(resource));
    // The picture is stretched to the rectangle given below, whatever its own size.
    label->setScaledContents(true);
    label->setGeometry(place);
    // Lets the mouse through, so a picture lying over a button does not swallow its clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A plain child widget lets its parent show through. Filling the background makes the panel
// opaque, and the menu relies on this: panels hide what is beneath them by covering it.
QFrame* panel(const char* name, const QRect& place, const QColor& colour, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

} // namespace

// Both references are kept, so the record and the results object must outlive the window.
MenuWindow::MenuWindow(StudentRecord& record, ResultsFile& results, QWidget* parent)
    : QWidget(parent)
    , m_record(record)
    , m_results(results) {
    setObjectName(QStringLiteral("MenuWindow"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xe8, 0xf0, 0xfa));
    setPalette(palette);
    setAutoFillBackground(true);

    // The designed 817 x 634 composition, kept whole and centred in the maximised window.
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(817, 634);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stage, 0, 0, Qt::AlignCenter);
    // The window cannot shrink below the stage, so no part of the fixed layout is cut off.
    setMinimumSize(817, 634);

    // The title panel covers the background until registration: it is loaded then, so the
    // first window does not wait for it.
    m_background = picture(QString(), {8, 0, 797, 601}, stage);
    m_background->setObjectName(QStringLiteral("Image1"));

    for (size_t i = 0; i < SectionRows.size(); ++i) {
        const SectionRow& row = SectionRows[i];
        m_sections[i] = makeButton(row.name, QString::fromUtf8(row.words),
                                   QRect(row.place, QSize(169, 57)), stage, 200);
        // Captured by value, because the loop index is gone by the time the button is clicked.
        const auto section = Section(i);
        connect(m_sections[i], &EffectButton::clicked, this,
                guarded([this, section] { Q_EMIT sectionRequested(section); }));
    }
    auto* help = makeButton("EffectButton6", QStringLiteral("?"), {672, 480, 49, 49}, stage);
    help->setAccessibleName(QStringLiteral("Помощь"));
    connect(help, &EffectButton::clicked, this, guarded([this] { openHelp(); }));
    auto* exit = makeButton("EffectButton7", QStringLiteral("✕"), {744, 480, 49, 49}, stage);
    exit->setAccessibleName(QStringLiteral("Выход"));
    connect(exit, &EffectButton::clicked, this, guarded([this] { close(); }));

    // The title panel has to be built last to lie on top. It spans 809 x 601 from the corner,
    // while the exit button ends at x 744 + 49 = 793 and y 480 + 49 = 529, so help and exit are
    // out of reach until registration hides the panel.
    buildHelpPanel(stage);
    buildTitlePanel(stage);

    // Creation set-up.
    setWindowState(Qt::WindowMaximized);
    setWindowTitle(QStringLiteral("Меню"));
    // A child hidden explicitly stays hidden when the window is shown; registerStudent() and
    // completeSection() bring the buttons out one at a time.
    for (EffectButton* button : m_sections)
        button->hide();
    // The record belongs to the caller, so constructing a menu on a record in use wipes its sheet
    // checks and test starts. Other fields are left alone.
    for (auto& sheet : m_record.sheetChecks)
        sheet.fill(Counter());
    m_record.testStarts = Counter();
}

// The registration form is a child of the title panel, so hiding the title panel takes the form
// away with it.
void MenuWindow::buildTitlePanel(QWidget* stage) {
    m_titlePanel = panel("Panel1", {0, 0, 809, 601}, Qt::white, stage);

    auto* title = platform::boldLabel(QStringLiteral("Лабораторно - практическое занятие      "
                                                     "\"Изучение гибкого мультиплексора\""),
                                      32, Olive, m_titlePanel);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setGeometry(128, 96, 609, 105);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    platform::fitText(title);

    picture(QStringLiteral(":/menu/logo.png"), {352, 8, 209, 73}, m_titlePanel);

    auto* start =
        makeButton("EffectButton10", QStringLiteral("Начать"), {336, 352, 201, 81}, m_titlePanel);
    connect(start, &EffectButton::clicked, this, guarded([this] {
                // The form covers x 176 to 689 and y 208 to 457, which takes in the whole start
                // button (336 to 537, 352 to 433), so the button cannot be pressed again behind
                // it.
                m_registrationPanel->show();
                m_registrationPanel->raise();
                m_edits[0]->setFocus(Qt::OtherFocusReason); // the first word typed counts
            }));

    m_registrationPanel = panel("Panel4", {176, 208, 513, 249}, Qt::white, m_titlePanel);
    m_registrationPanel->setFrameShape(QFrame::StyledPanel);
    auto* heading =
        platform::boldLabel(QStringLiteral("Укажите ваши данные"), 19, Olive, m_registrationPanel);
    heading->setGeometry(24, 16, 465, 28);
    heading->setAlignment(Qt::AlignCenter);
    const std::array<const char*, 3> prompts{"Ваша фамилия", "Ваше имя", "Ваша группа"};
    for (int i = 0; i < 3; ++i) {
        auto* prompt = platform::boldLabel(QString::fromUtf8(prompts[size_t(i)]), 14, Navy,
                                           m_registrationPanel);
        // Rows are 40 apart: y 68, 108 and 148. The prompt ends at x 246, just before its box at
        // 248.
        prompt->setGeometry(96, 68 + 40 * i, 150, 21);
        auto* edit = new QLineEdit(m_registrationPanel);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(248, 68 + 40 * i, 169, 21);
        prompt->setBuddy(edit);
        m_edits[size_t(i)] = edit;
    }
    auto* done = makeButton("EffectButton11", QStringLiteral("Готово"), {392, 192, 97, 41},
                            m_registrationPanel);
    connect(done, &EffectButton::clicked, this, guarded([this] { registerStudent(); }));
    // Enter moves on to the next box, and from the last one registers.
    for (size_t i = 0; i + 1 < m_edits.size(); ++i)
        connect(m_edits[i], &QLineEdit::returnPressed, m_edits[i + 1],
                [next = m_edits[i + 1]] { next->setFocus(Qt::TabFocusReason); });
    // Goes through the button's click() rather than calling registerStudent(), so Enter and the
    // mouse share one guarded path.
    connect(m_edits.back(), &QLineEdit::returnPressed, done, &EffectButton::click);
    m_registrationPanel->hide();
}

// Only the cheap parts are made here; openHelp() adds the pictures and the page view the first
// time.
void MenuWindow::buildHelpPanel(QWidget* stage) {
    m_helpPanel = panel("Panel3", {160, 88, 521, 393}, Qt::white, stage);

    const std::array<const char*, 4> credits{
        "Разработали: студенты кафедры систем передачи",
        "Руководитель: преподаватель кафедры",
        "Учебная лаборатория многоканальной связи",
        "2026 год",
    };
    for (int i = 0; i < 4; ++i) {
        auto* line =
            platform::boldLabel(QString::fromUtf8(credits[size_t(i)]), 13, Navy, m_helpPanel);
        line->setObjectName(QStringLiteral("Credit%1").arg(i + 1));
        line->setGeometry(24, 170 + 44 * i, 473, 24);
        line->setAlignment(Qt::AlignCenter);
        m_credits[size_t(i)] = line;
    }

    auto* literature =
        makeButton("EffectButton8", QStringLiteral("Литература"), {32, 96, 121, 33}, m_helpPanel);
    auto* about = makeButton("EffectButton12", QStringLiteral("О программе"), {208, 96, 137, 33},
                             m_helpPanel);
    auto* back =
        makeButton("EffectButton9", QStringLiteral("Назад"), {408, 96, 89, 33}, m_helpPanel);

    // Lies over the credits: it covers y 136 to 385, and the last credit line ends at 170 + 132 +
    // 24 = 326. Switching between literature and credits is therefore just showing or hiding this
    // one panel.
    m_literaturePanel = panel("Panel2", {24, 136, 473, 249}, Qt::white, m_helpPanel);
    m_literaturePanel->hide();

    connect(literature, &EffectButton::clicked, this, guarded([this] {
                m_literaturePanel->show();
                m_literaturePanel->raise();
            }));
    connect(about, &EffectButton::clicked, this, guarded([this] { m_literaturePanel->hide(); }));
    // The literature panel keeps its own shown or hidden state, so help reopens on the view that
    // was last chosen.
    connect(back, &EffectButton::clicked, this, guarded([this] { m_helpPanel->hide(); }));
    m_helpPanel->hide();
}

// The screen moves on before the data is handed over, so an exception from m_results leaves the
// student on the menu instead of stuck on the form. The three texts are passed as typed, empty
// ones included.
void MenuWindow::registerStudent() {
    m_background->setPixmap(QPixmap(QStringLiteral(":/menu/background.png")));
    m_sections[0]->show();
    m_registrationPanel->hide();
    m_titlePanel->hide();
    m_results.registerStudent(m_edits[0]->text(), m_edits[1]->text(), m_edits[2]->text());
}

void MenuWindow::openHelp() {
    // The panel's pictures and browser are made when first wanted: most students never
    // open help, and start-up need not wait for them.
    if (!m_literature) {
        // Made after the buttons and credits, the picture would cover them, hence lower(). The
        // logo goes under the literature panel for the same reason.
        picture(QStringLiteral(":/menu/help.png"), {0, 0, 521, 393}, m_helpPanel)->lower();
        picture(QStringLiteral(":/menu/logo.png"), {156, 12, 209, 73}, m_helpPanel)
            ->stackUnder(m_literaturePanel);
        // A non-null m_literature doubles as the flag that the first-time set-up was done. The new
        // widgets become visible with the panel, which is why they are made before it is shown.
        m_literature = new platform::PageView(m_literaturePanel);
        m_literature->setObjectName(QStringLiteral("WebBrowser1"));
        m_literature->setGeometry(0, 0, 473, 249);
        for (QLabel* line : m_credits)
            platform::fitText(line);
    }
    m_helpPanel->show();
    m_helpPanel->raise();
    setWindowTitle(QStringLiteral("Помощь"));
    // Runs on each opening, so help starts again at this page even if the student had followed a
    // link.
    m_literature->navigate(platform::programPath(QStringLiteral("html\\lit.htm")));
}

void MenuWindow::showMenu() {
    platform::bringToFront(this);
}

// Returns true only if the done picture was loaded and the next button revealed. Calling it again
// for the same section is harmless, as showing a visible button changes nothing.
bool MenuWindow::completeSection(Section section) {
    const auto index = size_t(section);
    const SectionRow& row = SectionRows[index];
    // Introduction, index 0, gives the button at index 1; the final test, index 4, has no
    // successor because 5 < 5 is false, so `next` is null.
    EffectButton* next = index + 1 < m_sections.size() ? m_sections[index + 1] : nullptr;
    bool marked = false;
    auto mark = [&] {
        if (next && row.revealsFirst)
            next->show();
        m_sections[index]->loadEnterImage(
            platform::workingPath(QString::fromUtf8(row.donePicture)));
        if (next && !row.revealsFirst)
            next->show();
        // Reached only when nothing above threw, so after a failed load `marked` stays false and
        // the caller learns of it.
        marked = true;
    };
    platform::runGuarded(mark);
    return marked;
}

platform::EffectButton* MenuWindow::sectionButton(Section section) const {
    return m_sections[size_t(section)];
}

// The exit button ends up here too, through close(). Course ends the program on closed(), so the
// signal comes last, after the base class has handled the event.
void MenuWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}
