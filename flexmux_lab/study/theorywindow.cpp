#include "study/theorywindow.h"

#include "platform/effectbutton.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "shell/menuwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

using platform::EffectButton;
using platform::guarded;
using platform::PageView;

namespace {

const QSize StageSize(801, 553);
// After the first opening, once the window is on screen and the student reading.
constexpr int ReadAheadDelayMs = 500;
const QColor Desktop(0x3a, 0x6e, 0xa5);
const QColor Cream(0xff, 0xfb, 0xf0);
const QColor Surround(0xdd, 0xe4, 0xec);

// Designer names and places of the panels, their pictures and their browsers.
struct PanelRow {
    const char* panel;
    QColor colour;       // invalid: no colour of its own
    const char* picture; // nullptr: no picture
    const char* browser;
    QRect browserPlace;
};

const std::array<PanelRow, 4> PanelRows{{
    {"Panel1", QColor(), nullptr, "WebBrowser2", {0, 0, 721, 521}},
    {"Panel2", Desktop, "Image1", "WebBrowser3", {0, 400, 721, 121}},
    {"Panel3", Cream, "Image2", "WebBrowser4", {0, 400, 721, 121}},
    {"Panel4", Cream, nullptr, "WebBrowser1", {0, 0, 721, 521}},
}};

struct TabRow {
    const char* name;
    const char16_t* words;
    int left;
};

const std::array<TabRow, 4> TabRows{{
    {"EffectButton10", u"Общие параметры", 0},
    {"EffectButton7", u"Структурная схема", 184},
    {"EffectButton8", u"Типы соединений", 368},
    {"EffectButton9", u"Описание блоков", 552},
}};

// A picture file drawn unscaled from its top-left corner; one that cannot be read raises the
// platform's error naming it.
void loadPicture(QLabel* label, const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        platform::throwPictureError(path);
    label->setPixmap(QPixmap::fromImage(image));
}

// Whether the bytes of a JPEG file carry a header the decoder reads: markers from the start of
// the image to the start of the scan, a frame header among them. The coded picture that follows
// is shown as far as it goes, however short.
bool jpegHeaderReads(const QByteArray& bytes) {
    const auto at = [&](qsizetype i) { return uchar(bytes[i]); };
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    bool frame = false;
    qsizetype i = 2;
    while (i + 4 <= bytes.size()) {
        if (at(i) != 0xFF)
            return false;
        const uchar marker = at(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        const int length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2)
            return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            frame = true;
        if (marker == 0xDA)
            return frame && i + 2 + length <= bytes.size();
        i += 2 + length;
    }
    return false;
}

// Raises the platform's error if a picture file cannot be loaded, without keeping it. A JPEG
// file is told by its header, so that start-up need not load the JPEG decoder; anything else
// is decoded, small where the format allows.
void checkPicture(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xFF\xD8\xFF")) {
            if (!jpegHeaderReads(bytes))
                platform::throwPictureError(path);
            return;
        }
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize((size / 8).expandedTo({1, 1}));
    if (reader.read().isNull())
        platform::throwPictureError(path);
}

EffectButton* makeButton(const char* name, const QString& words, const QRect& place,
                         QWidget* parent) {
    auto* button = new EffectButton(words, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

} // namespace

TheoryWindow::TheoryWindow(MenuWindow& menu, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_menu(menu) {
    setObjectName(QStringLiteral("TheoryWindow"));
    setWindowTitle(QStringLiteral("Теория"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Surround);
    setPalette(palette);
    setAutoFillBackground(true);

    // The designed 801 x 553 composition, kept whole and centred in the maximised window.
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(StageSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stage, 0, 0, Qt::AlignCenter);
    setMinimumSize(StageSize);
    resize(809, 586);

    m_background = new QLabel(stage);
    m_background->setObjectName(QStringLiteral("Image3"));
    m_background->setGeometry(QRect(QPoint(0, 0), StageSize));
    buildPanels(stage);
    buildButtons(stage);

    // Creation set-up. Maximised as it is first shown (setVisible). A scheme that cannot be
    // loaded leaves the rest undone; nothing shows the scheme before step 2 loads it again, so
    // start-up only makes sure it loads.
    auto setUp = [this] {
        checkPicture(platform::workingPath(QStringLiteral("\\Рисунки\\r1.jpg")));
        // Read when first wanted: start-up need not lay out the page.
        m_generalPage = platform::programPath(QStringLiteral("html\\har.htm"));
        for (EffectButton* button : {m_menuButton, m_back, m_tabs[1], m_tabs[2], m_tabs[3]})
            button->hide();
        m_sheetVisits = {};
        m_theoryStep = 1;
    };
    platform::runGuarded(setUp);
}

void TheoryWindow::buildPanels(QWidget* stage) {
    // Panel 4 first and panel 1 last: at start the general parameters lie in front of the
    // structure scheme.
    for (size_t i = PanelRows.size(); i-- > 0;) {
        const PanelRow& row = PanelRows[i];
        auto* panel = new QFrame(stage);
        panel->setObjectName(QLatin1String(row.panel));
        panel->setGeometry(0, 32, 721, 521);
        if (row.colour.isValid()) {
            QPalette palette = panel->palette();
            palette.setColor(QPalette::Window, row.colour);
            panel->setPalette(palette);
            panel->setAutoFillBackground(true);
        }
        if (row.picture) {
            auto* picture = new QLabel(panel);
            picture->setObjectName(QLatin1String(row.picture));
            picture->setGeometry(0, 0, 721, 401);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_pictures[i] = picture;
        }
        m_panels[i] = panel;
    }
    m_panels[size_t(TheoryPanel::Connections)]->hide();
    m_panels[size_t(TheoryPanel::Blocks)]->hide();
}

void TheoryWindow::makeBrowsers() {
    if (m_browsers[0])
        return;
    for (size_t i = 0; i < PanelRows.size(); ++i) {
        auto* browser = new platform::PageView(m_panels[i]);
        browser->setObjectName(QLatin1String(PanelRows[i].browser));
        browser->setGeometry(PanelRows[i].browserPlace);
        browser->show();
        m_browsers[i] = browser;
    }
    if (!m_generalPage.isEmpty())
        m_browsers[size_t(TheoryPanel::General)]->navigateLater(m_generalPage);
}

void TheoryWindow::buildButtons(QWidget* stage) {
    for (size_t i = 0; i < TabRows.size(); ++i) {
        const TabRow& row = TabRows[i];
        m_tabs[i] =
            makeButton(row.name, QString::fromUtf16(row.words), {row.left, 8, 177, 17}, stage);
        const int tab = int(i) + 1;
        connect(m_tabs[i], &EffectButton::clicked, this, guarded([this, tab] {
                    m_theoryStep = theory::firstStepOfTab(tab);
                    knop(m_theoryStep);
                }));
    }
    m_next = makeButton("EffectButton3", QStringLiteral("→"), {736, 96, 49, 49}, stage);
    m_next->setAccessibleName(QStringLiteral("Дальше"));
    connect(m_next, &EffectButton::clicked, this, guarded([this] { step(+1); }));
    m_back = makeButton("EffectButton2", QStringLiteral("←"), {736, 152, 49, 49}, stage);
    m_back->setAccessibleName(QStringLiteral("Назад"));
    connect(m_back, &EffectButton::clicked, this, guarded([this] { step(-1); }));
    m_menuButton = makeButton("EffectButton1", QStringLiteral("Меню"), {712, 464, 89, 33}, stage);
    connect(m_menuButton, &EffectButton::clicked, this, guarded([this] { leave(); }));
}

void TheoryWindow::openTheory() {
    platform::bringToFront(this);
}

void TheoryWindow::step(int by) {
    const int to = m_theoryStep + by;
    if (to < theory::FirstStep || to > theory::LastStep)
        return;
    m_theoryStep = to;
    knop(m_theoryStep);
}

void TheoryWindow::knop(int n) {
    const TheoryStep* row = theory::step(n);
    if (!row)
        return;
    if (row->sheet) {
        static constexpr std::array<void (TheoryWindow::*)(), 3> SheetSteps{
            &TheoryWindow::vp, &TheoryWindow::vt, &TheoryWindow::re};
        (this->*SheetSteps[size_t(row->sheet - 1)])();
        return;
    }
    showDisplay(row->display);
}

void TheoryWindow::vp() {
    sheetStep(1);
}

void TheoryWindow::vt() {
    sheetStep(2);
}

void TheoryWindow::re() {
    sheetStep(3);
}

void TheoryWindow::sheetStep(int sheet) {
    // Only the first arrival opens the sheet; the theory's display stays as it was.
    if (m_sheetVisits[size_t(sheet - 1)]++ == 0) {
        Q_EMIT sheetRequested(sheet);
        return;
    }
    showDisplay(theory::stepOfSheet(sheet).display);
}

void TheoryWindow::returnFromSheet(int sheet) {
    Q_EMIT sheetLeft(sheet);
    platform::bringToFront(this);
    const SheetReturn& back = theory::returnFrom(sheet);
    m_theoryStep = back.step;
    showDisplay(back.display);
}

void TheoryWindow::showDisplay(const TheoryDisplay& display) {
    makeBrowsers();
    const auto shown = size_t(display.panel);
    m_panels[shown]->show();
    m_panels[shown]->raise();
    m_menuButton->raise(); // its left edge lies over the panel's
    for (size_t i = 0; i < m_panels.size(); ++i)
        if (i != shown)
            m_panels[i]->hide();
    // A picture that cannot be loaded stops the display here, page and buttons included.
    if (display.picture)
        loadPicture(m_pictures[shown], platform::workingPath(QString::fromUtf16(display.picture)));
    if (display.page)
        m_browsers[shown]->navigate(platform::workingPath(QString::fromUtf16(display.page)));

    const std::array<std::pair<TheoryButton, EffectButton*>, 6> buttons{{
        {TheoryButton::Tab2, m_tabs[1]},
        {TheoryButton::Tab3, m_tabs[2]},
        {TheoryButton::Tab4, m_tabs[3]},
        {TheoryButton::Back, m_back},
        {TheoryButton::Next, m_next},
        {TheoryButton::Menu, m_menuButton},
    }};
    for (const auto& [flag, button] : buttons) {
        if (display.shown.testFlag(flag))
            button->show();
        if (display.hidden.testFlag(flag))
            button->hide();
    }
}

void TheoryWindow::leave() {
    close();
    m_menu.showMenu();
    m_menu.completeSection(MenuWindow::Section::Theory);
}

void TheoryWindow::setVisible(bool visible) {
    // The window state makes the native window; start-up need not wait for it. Later openings
    // keep whatever the student made of the window.
    if (visible && !m_shown) {
        m_shown = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    QWidget::setVisible(visible);
}

void TheoryWindow::showEvent(QShowEvent* event) {
    // The background and the page viewers wait for the first opening: start-up need not
    // decode or make them.
    makeBrowsers();
    if (m_background->pixmap().isNull()) {
        m_background->setPixmap(QPixmap(QStringLiteral(":/study/theory.png")));
        QTimer::singleShot(ReadAheadDelayMs, this, guarded([this] { readAhead(); }));
    }
    QWidget::showEvent(event);
}

void TheoryWindow::readAhead() {
    // The long block description is read and laid out while the student reads the first
    // steps, so that arriving at it takes no longer than any other step. Step 12 asks for it
    // again and finds it there.
    PageView* blocks = m_browsers[size_t(TheoryPanel::Blocks)];
    if (blocks->navigationCount() > 0 || blocks->isVisible())
        return;
    blocks->navigate(platform::workingPath(QStringLiteral("\\HTML\\24.htm")));
    // At the width the viewer will have, beside its scroll bar: a long page has one.
    const int scrollBar = blocks->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, blocks);
    QTextDocument* page = blocks->document();
    page->setPageSize(QSizeF(blocks->maximumViewportSize().width() - scrollBar, -1));
    page->documentLayout()->documentSize();
}
