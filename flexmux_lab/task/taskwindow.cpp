/*
 * Builds the configuration task's window and runs its rounds. The constructor puts the widgets in
 * fixed places, and setUp starts a round: it draws a variant, shows its load and puts the boxes
 * back to 0, once at construction and again on activation. The check button compares the boxes
 * with the variant in m_taskVariant and uncovers the exit button on a match; that button closes
 * the window and emits left(). A unit has the same index in UnitRows, m_boxes and the count
 * tables, so these orders must change together.
 */
#include "task/taskwindow.h"

#include "platform/activation.h"
#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/windows.h"

#include <algorithm>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using platform::EffectButton;
using platform::guarded;

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor SkyBlue(0xa6, 0xca, 0xf0);
const QColor MenuColour(0xf0, 0xf0, 0xf0);

const QString LineBreak = QStringLiteral("\r\n");

// The unit boxes in Unit order: caption, and place in the "Блоки" group (row by row).
struct UnitRow {
    // UTF-8, like the captions in GroupRow; the constructor decodes both with fromUtf8.
    const char* caption;
    QPoint place;
};

const std::array<UnitRow, UnitCount> UnitRows{{
    {"Евроконструкив\r\n3U84TE", {10, 24}},
    {"Модуль БП24", {152, 24}},
    {"Модуль ЦП 91", {294, 24}},
    {"Модуль 4Е1", {10, 104}},
    {"Модуль 4СЛУ", {152, 104}},
    {"Модуль 4ТЧ", {294, 104}},
    {"Модуль 4С64", {10, 184}},
}};
// Columns step by 142 and rows by 80, which leaves gaps of 12 and 4 pixels between the boxes.
const QSize UnitBoxSize(130, 76);

// The three large groups: caption, place in the window, background picture.
struct GroupRow {
    const char* name;
    const char* caption;
    QRect place;
    const char* picture;
};

// The constructor and showEvent use the same indices for m_groups: 0 carries the statement, 1 the
// load, 2 the unit boxes.
const std::array<GroupRow, 3> GroupRows{{
    {"StatementBox", "Условие задачи", {4, 2, 794, 92}, ":/task/statement.png"},
    {"LoadBox", "Конфигурация", {4, 98, 352, 268}, ":/task/load.png"},
    {"UnitsBox", "Блоки", {364, 98, 434, 268}, ":/task/units.png"},
}};

const int GroupCaptionSize = 16;

// Where a group's picture lies: inside its frame, below the caption. The pictures are drawn
// at this size for the designed caption; another font moves only their top edge.
QRect pictureArea(const QRect& group, const QFont& captionFont) {
    // With a caption 20 pixels high, the picture of the 352 x 268 group starts at y = 21 and
    // measures 348 x 245; its bottom edge stays 2 pixels above the group's.
    const int top = std::max(18, QFontMetrics(captionFont).height() + 1);
    return {2, top, group.width() - 4, group.height() - top - 2};
}

QFont serifFont(int pixelSize, bool bold = true) {
    QFont font;
    // Qt takes the first of these families that is installed, so they stand in order of
    // preference.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Nimbus Roman"),
                      QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                      QStringLiteral("DejaVu Serif")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A group box filled with its colour whose caption may run over several lines (separated
// by CR LF); the first line sits on the frame, as a group box caption does.
class TaskBox : public QGroupBox {
public:
    TaskBox(const QString& caption, const QFont& captionFont, const QColor& captionColour,
            const QColor& fill, QWidget* parent)
        : QGroupBox(caption, parent)
        , m_font(captionFont)
        , m_colour(captionColour)
        , m_fill(fill) {}

protected:
    // Paints the whole box without calling the base class, whose style would add its own frame and
    // title.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_fill);
        const QFontMetrics metrics(m_font);
        // Half a line down, the frame passes behind the middle of the first caption line: with a
        // height of 16 it starts at y = 8, while the line covers 0 to 15.
        const int top = metrics.height() / 2;
        const QRect frame = rect().adjusted(0, top, -1, -1);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // With this pen drawRect covers one pixel more than the width and height it is given. In a
        // box 130 wide the grey rectangle ends at column 128 and the white one, shifted by one, at
        // 129, the last column.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
        painter.setFont(m_font);
        int y = 0;
        for (const QString& line : title().split(LineBreak)) {
            const QRect text(8, y, metrics.horizontalAdvance(line) + 4, metrics.height());
            // Wipes the frame behind the first line, so that the caption stands in a gap.
            painter.fillRect(text, m_fill);
            painter.setPen(m_colour);
            painter.drawText(text, Qt::AlignCenter, line);
            y += metrics.height();
        }
    }

private:
    // Used for painting only; set as the widget's font it would pass on to the child widgets.
    QFont m_font;
    QColor m_colour;
    QColor m_fill;
};

QLabel* serifLabel(const QString& text, int pixelSize, const QRect& place, QWidget* parent) {
    auto* label = platform::boldLabel(text, pixelSize, Navy, parent);
    label->setFont(serifFont(pixelSize));
    label->setGeometry(place);
    return label;
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TaskWindow"));
    setWindowTitle(QStringLiteral("Задача"));
    // The 810 x 443 window, less its frame.
    setFixedSize(802, 409);

    for (size_t i = 0; i < GroupRows.size(); ++i) {
        const GroupRow& row = GroupRows[i];
        m_groups[i] = new TaskBox(QString::fromUtf8(row.caption), serifFont(GroupCaptionSize), Navy,
                                  SkyBlue, this);
        m_groups[i]->setObjectName(QLatin1String(row.name));
        m_groups[i]->setGeometry(row.place);
    }

    // "MX" in Latin letters, the rest Cyrillic.
    auto* statement = serifLabel(QStringLiteral("Сконфигурировать МАКОМ-MX с учетом заданной "
                                                "нагрузки"),
                                 27, {12, 20, 770, 68}, m_groups[0]);
    statement->setObjectName(QStringLiteral("Statement"));
    statement->setWordWrap(true);
    statement->setAlignment(Qt::AlignCenter);
    // showEvent shrinks the labels in this list to their boxes; the load numbers are not among
    // them.
    m_fitted << statement;

    const std::array<const char*, 3> loadCaptions{
        "Транзитных каналов ТЧ:", "Каналов ОЦК:", "Соеденительных линий АТС:"};
    const std::array<const char*, 3> loadNames{"TransitChannels", "OckChannels", "TrunkLines"};
    for (int i = 0; i < 3; ++i) {
        const int y = 56 + 72 * i;
        auto* caption = serifLabel(QString::fromUtf8(loadCaptions[size_t(i)]), 19, {14, y, 272, 30},
                                   m_groups[1]);
        m_fitted << caption;
        m_load[size_t(i)] = serifLabel(QString(), 19, {286, y, 56, 30}, m_groups[1]);
        m_load[size_t(i)]->setObjectName(QLatin1String(loadNames[size_t(i)]));
        // A bare number says nothing to a screen reader, so it takes its caption as accessible
        // name.
        m_load[size_t(i)]->setAccessibleName(caption->text());
    }

    QFont captionFont = font();
    captionFont.setPixelSize(12);
    captionFont.setBold(true);
    for (size_t i = 0; i < UnitRows.size(); ++i) {
        const QString caption = QString::fromUtf8(UnitRows[i].caption);
        auto* box = new TaskBox(caption, captionFont, Qt::black, i == 0 ? MenuColour : Qt::white,
                                m_groups[2]);
        box->setObjectName(QStringLiteral("UnitBox%1").arg(i + 1));
        box->setGeometry(QRect(UnitRows[i].place, UnitBoxSize));

        auto* edit = new QLineEdit(box);
        // Edit1 to Edit7 follow Unit order; the screenshot program finds the boxes by these names
        // to fill in a solution.
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(28, 38, 49, 27);
        edit->setAlignment(Qt::AlignCenter);
        // Only a hint for on-screen keyboards; eventFilter is what holds back other typed
        // characters.
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
        edit->setAccessibleName(QString(caption).replace(LineBreak, QStringLiteral(" ")));
        edit->installEventFilter(this);
        m_boxes[i] = edit;

        auto* pieces = new QLabel(QStringLiteral("шт."), box);
        pieces->setFont(captionFont);
        pieces->setGeometry(83, 38, 40, 27);
    }

    m_check = new EffectButton(QStringLiteral("Проверить"), this);
    m_check->setObjectName(QStringLiteral("CheckButton"));
    m_check->setGeometry(612, 372, 89, 33);
    connect(m_check, &EffectButton::clicked, this, guarded([this] { check(); }));
    m_exit = new EffectButton(QStringLiteral("Выход"), this);
    m_exit->setObjectName(QStringLiteral("ExitButton"));
    m_exit->setGeometry(709, 372, 89, 33);
    connect(m_exit, &EffectButton::clicked, this, guarded([this] { leave(); }));

    // Tab takes the same path as Enter in eventFilter: from box to box, then to the check button.
    for (size_t i = 0; i + 1 < m_boxes.size(); ++i)
        setTabOrder(m_boxes[i], m_boxes[i + 1]);
    setTabOrder(m_boxes.back(), m_check);
    setTabOrder(m_check, m_exit);

    // The first round is ready before any activation, so the load on screen and m_taskVariant
    // agree from the start.
    setUp();
    platform::onActivation(this, [this] { setUp(); });
}

void TaskWindow::showTask() {
    platform::bringToFront(this);
}

void TaskWindow::setUp() {
    move(0, 100);
    // Offered again only when check finds the counts of the new variant right.
    m_exit->hide();
    resetBoxes();
    platform::Random::seedFromClock();
    m_taskVariant = platform::Random::between(1, TaskVariantCount);
    // Variant 4, for example, reads element 3 and shows 210, 70 and 150.
    const TaskLoad& load = TaskLoads[size_t(m_taskVariant - 1)];
    m_load[0]->setText(QString::number(load.transitVf));
    m_load[1]->setText(QString::number(load.ock));
    m_load[2]->setText(QString::number(load.trunkLines));
}

void TaskWindow::resetBoxes() {
    // No variant has a count of 0, so boxes left as they are here cannot pass the check.
    for (QLineEdit* box : m_boxes)
        box->setText(QStringLiteral("0"));
}

void TaskWindow::check() {
    UnitTexts texts;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        texts[i] = m_boxes[i]->text();
    // A text that is not a number throws here; then neither result is shown and the boxes keep
    // their texts.
    const UnitCounts counts = readUnitCounts(texts);
    const QString caption = QStringLiteral("Результат");
    if (countsMatch(m_taskVariant, counts)) {
        platform::showSystemMessage(caption, QStringLiteral("Правильно"));
        // Stays visible until the next setUp, even if a later check of the same round fails.
        m_exit->show();
    } else {
        platform::showSystemMessage(caption, QStringLiteral("Расчет не верен!"));
        resetBoxes();
    }
}

void TaskWindow::leave() {
    // Closing comes first, so receivers of left() run after the close.
    close();
    Q_EMIT left();
}

bool TaskWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        // The constructor installs this filter on the seven boxes alone, so the search finds the
        // box that has the key. The last box has no successor and passes the focus to the check
        // button.
        const auto at = std::find(m_boxes.begin(), m_boxes.end(), watched);
        if (at + 1 < m_boxes.end())
            (*(at + 1))->setFocus(Qt::TabFocusReason);
        else
            m_check->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Shortcuts (paste among them) and keys that type no character go through; a typed
    // character only when it is a digit. Control with Alt is a character of the keyboard's
    // third level on some systems, not a shortcut.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier))
        return false;
    const QString text = key->text();
    // True swallows the key. Letters, the minus sign, the point and the space stop here; backspace
    // and other control characters are not printable and go on to the box. Pasted text does not
    // come this way, so check still has to convert whatever a box holds.
    return !text.isEmpty() && text.front().isPrint() && !acceptDigitKey(text.front());
}

void TaskWindow::showEvent(QShowEvent* event) {
    // The backgrounds, and the fonts that fitting the texts loads, wait for the first
    // showing: most of the run the window is hidden.
    if (!m_shownOnce) {
        // The window can be shown many times; without this flag each showing would stack another
        // set of background labels.
        m_shownOnce = true;
        for (QLabel* label : std::as_const(m_fitted))
            platform::fitText(label);
        // An entry box lays out its text for a font it is given.
        QFont digits = font();
        digits.setPixelSize(16);
        digits.setBold(true);
        for (QLineEdit* edit : m_boxes)
            edit->setFont(digits);
        for (size_t i = 0; i < GroupRows.size(); ++i) {
            auto* picture = new QLabel(m_groups[i]);
            picture->setObjectName(QStringLiteral("Background"));
            picture->setPixmap(QPixmap(QLatin1String(GroupRows[i].picture)));
            // Needs the same font as the group's caption in the constructor, or the picture's top
            // edge would not fit the caption.
            picture->setGeometry(pictureArea(GroupRows[i].place, serifFont(GroupCaptionSize)));
            picture->setScaledContents(true);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            picture->lower();
            // A child made while its parent is already visible stays hidden until it is shown
            // explicitly; lower() has put it beneath the labels and boxes made earlier.
            picture->show();
        }
    }
    QWidget::showEvent(event);
}
