/*
 * Leads the user through a measurement in fixed steps: loopback, channel, transmit level,
 * frequency, then the exit. Each step's handler checks what it needs, puts the next instruction on
 * top and shows the "Готово" mark of its row. No step counter is kept: progress is read from the
 * loopback dialog, from whether the path pictures are shown, and from the level list's text. The
 * controls are built on first need, and useDialogs must have supplied both dialogs before the user
 * can press the loopback button or pick a channel.
 */
#include "bench/responsebenchwindow.h"

#include "bench/loopbackdialog.h"
#include "bench/picklist.h"
#include "bench/responsetable.h"
#include "bench/vfleveldialog.h"
#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"

#include <QGridLayout>
#include <QLabel>

using platform::EffectButton;
using platform::GlowLabel;
using platform::guarded;

namespace {

const QColor BenchBlue(0x10, 0x22, 0x3c);
const QColor DisplayDark(0x0c, 0x14, 0x12);

// The level list and the handlers that test the choice share this constant, because the level is
// recognised by its exact text.
const QString Level13 = QStringLiteral("-13 дБ");

// The settings column: a "Готово" mark, then the row's control.
constexpr int MarkX = 10;
constexpr int ControlX = 86;
// Rows are 38 pixels apart, in the order loopback, channel, level, frequency; a mark and its
// control share a top.
constexpr std::array<int, 4> RowY{80, 118, 156, 194};

// Sizes are in pixels, not points, so the text keeps to the fixed geometry whatever the screen's
// resolution.
QFont arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

GlowLabel* heading(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new GlowLabel(text, parent, QColor(0x5a, 0x9c, 0xff));
    label->setFont(arial(15, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

// The resource must be in the program: a wrong path gives an empty pixmap and no error. Mouse
// events pass through the picture, so it never takes a click meant for something else.
QLabel* picture(const char* name, const char* resource, const QRect& place, const QString& words,
                QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(QLatin1String(resource)));
    label->setGeometry(place);
    label->setAccessibleName(words);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A readout over an instrument's display: white figures on the display's dark glass.
QLabel* readout(const char* name, const QString& text, const QFont& font, const QRect& place,
                QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    // A label normally paints no background; filling it makes the display colour cover the picture
    // beneath the figures.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, DisplayDark);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

ResponseBenchWindow::ResponseBenchWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ResponseBenchWindow"));
    setWindowTitle(QStringLiteral("Измерение АЧХ"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BenchBlue);
    setPalette(palette);
    setAutoFillBackground(true);
    // The same size as the stage, so the bench cannot be cut off when the window is no longer
    // maximised.
    setMinimumSize(801, 545);
}

// The controls are built before the base class shows the window, so the first showing already has
// them and the maximised state.
void ResponseBenchWindow::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
    // A dialog left open on the last visit would be blocked by this one: keep it usable.
    if (visible) {
        for (QWidget* dialog :
             {static_cast<QWidget*>(m_loopbackDialog), static_cast<QWidget*>(m_vfLevelDialog)}) {
            // The pointers are null until useDialogs is called, and a dialog that is closed stays
            // closed.
            if (dialog && dialog->isVisible())
                platform::showOver(dialog, this);
        }
    }
}

void ResponseBenchWindow::ensureBuilt() {
    // The instruction label is created early and marks the bench as built. The set-up below calls
    // setInstruction, which comes back here; with the label already set, that call returns at once
    // instead of building again without end.
    if (m_instruction)
        return;
    // The designed 801 x 545 bench, kept whole and centred in the maximised window.
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(801, 545);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stage, 0, 0, Qt::AlignCenter);

    // Children made later lie above earlier ones, so the background has to come first.
    picture("Background", ":/bench/background.png", {0, 0, 801, 545}, QString(), stage);

    m_instruction = new GlowLabel(QString(), stage, QColor(0xff, 0x90, 0x10));
    m_instruction->setObjectName(QStringLiteral("Instruction"));
    QFont font = arial(19, true);
    font.setUnderline(true);
    m_instruction->setFont(font);
    QPalette yellow = m_instruction->palette();
    yellow.setColor(QPalette::WindowText, QColor(0xff, 0xe4, 0x2a));
    m_instruction->setPalette(yellow);
    m_instruction->setGeometry(16, 8, 769, 30);

    buildSettings(stage);
    buildInstruments(stage);
    buildPath(stage);

    m_exit = new EffectButton(QStringLiteral("В меню"), stage);
    m_exit->setObjectName(QStringLiteral("ExitButton"));
    m_exit->setGeometry(699, 504, 89, 33);
    connect(m_exit, &EffectButton::clicked, this, guarded([this] { leave(); }));

    // The creation set-up, applied when the bench is first needed.
    setWindowState(Qt::WindowMaximized);
    // Hidden explicitly, or it would appear with the stage; the first reading taken in
    // pickFrequency shows it.
    m_exit->hide();
    m_meterReadout->setText(QStringLiteral("0 дБ"));
    setInstruction(QStringLiteral("1. Установите шлейф"));
    for (GlowLabel* mark : m_marks)
        mark->hide();
    m_generatorReadout->setText(QStringLiteral("0 Гц"));
}

void ResponseBenchWindow::buildSettings(QWidget* stage) {
    heading(QStringLiteral("Настройка:"), {ControlX, 46, 180, 24}, stage);

    for (size_t i = 0; i < m_marks.size(); ++i) {
        auto* mark = new GlowLabel(QStringLiteral("Готово"), stage, QColor(0x2e, 0xd0, 0x40));
        mark->setObjectName(QStringLiteral("Mark%1").arg(i + 1));
        mark->setFont(arial(15, true));
        QPalette palette = mark->palette();
        palette.setColor(QPalette::WindowText, QColor(0xb4, 0xff, 0x8c));
        mark->setPalette(palette);
        // The width is 86 - 10 - 4 = 72, which leaves a gap of 4 before the control.
        mark->setGeometry(MarkX, RowY[i], ControlX - MarkX - 4, 25);
        m_marks[i] = mark;
    }

    auto* loopback = new EffectButton(QStringLiteral("Шлейф Е1"), stage);
    loopback->setObjectName(QStringLiteral("LoopbackButton"));
    loopback->setGeometry(ControlX, RowY[0], 113, 25);
    // The dialog pointer is read at the click, so useDialogs may be called after the bench is
    // built, but not after the button is used.
    connect(loopback, &EffectButton::clicked, this,
            guarded([this] { m_loopbackDialog->openFromBench(this); }));

    // The row counts from 0 here, unlike in showMark: row 1 is the channel's, at a top of 118.
    auto list = [&](const char* name, const QString& role, const QStringList& items, int row) {
        auto* combo = new PickList(items, stage);
        combo->setObjectName(QLatin1String(name));
        combo->setAccessibleName(role);
        combo->setFont(arial(13, true));
        combo->setGeometry(ControlX, RowY[size_t(row)], 170, 25);
        return combo;
    };
    // No handler compares the channel's text; a pick of any of the four has the same effect.
    m_channel = list(
        "ComboBox2", QStringLiteral("Канал"),
        {QStringLiteral("1 "), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 1);
    m_level = list("ComboBox3", QStringLiteral("Уровень передачи"),
                   {QStringLiteral("-5 дБ"), QStringLiteral("-10 дБ"), Level13,
                    QStringLiteral("-17 дБ"), QStringLiteral("-20 дБ")},
                   2);
    // The items come from the table that pickFrequency later searches by text, so the two stay in
    // step.
    m_frequency =
        list("ComboBox1", QStringLiteral("Частота генератора"), ResponseTable::items(), 3);
    // The captions are shown as edit text and are not picks. While the level list shows its
    // caption, pickFrequency refuses.
    m_channel->setText(QStringLiteral("Каналы"));
    m_level->setText(QStringLiteral("Уровень"));
    m_frequency->setText(QStringLiteral("Частота"));

    connect(m_channel, &PickList::picked, this, guarded([this] { pickChannel(); }));
    connect(m_level, &PickList::picked, this, guarded([this] { pickLevel(); }));
    connect(m_frequency, &PickList::picked, this, guarded([this] { pickFrequency(); }));
}

void ResponseBenchWindow::buildInstruments(QWidget* stage) {
    heading(QStringLiteral("Маком-МХ"), {300, 46, 300, 24}, stage);
    picture("Multiplexer", ":/bench/multiplexer.png", {300, 72, 488, 116},
            QStringLiteral("Передняя панель мультиплексора"), stage);

    heading(QStringLiteral("Генератор частоты"), {472, 202, 316, 22}, stage);
    picture("Generator", ":/bench/generator.png", {472, 226, 316, 116},
            QStringLiteral("Генератор частоты"), stage);
    // Made after the instrument's picture so that it lies on top of it.
    m_generatorReadout = readout("Label10", QString(), arial(21, true), {572, 242, 156, 42}, stage);

    heading(QStringLiteral("Измеритель уровня"), {472, 356, 316, 22}, stage);
    picture("Meter", ":/bench/meter.png", {472, 380, 316, 116}, QStringLiteral("Измеритель уровня"),
            stage);
    m_meterReadout = readout("Label1", QString(), arial(27, false), {564, 394, 176, 54}, stage);
}

// The three parts are shown and hidden together, which is why pathShown can ask the first alone.
void ResponseBenchWindow::buildPath(QWidget* stage) {
    m_path[0] = picture("ChannelCard", ":/bench/card.png", {20, 236, 104, 296},
                        QStringLiteral("Плата канала ТЧ"), stage);
    m_path[1] = picture("TransmitPath", ":/bench/transmit.png", {124, 284, 348, 40},
                        QStringLiteral("Передача: от генератора к плате"), stage);
    m_path[2] = picture("ReceivePath", ":/bench/receive.png", {124, 438, 348, 40},
                        QStringLiteral("Прием: от платы к измерителю уровня"), stage);
    hidePath();
}

// The bench keeps plain pointers and owns neither dialog, so both must outlive its use of them.
// Call it once: a second call would connect the signals again and run each step twice.
void ResponseBenchWindow::useDialogs(LoopbackDialog& loopback, VfLevelDialog& vfLevel) {
    m_loopbackDialog = &loopback;
    m_vfLevelDialog = &vfLevel;
    connect(&loopback, &LoopbackDialog::localLoopbackConfirmed, this,
            guarded([this] { loopbackSet(); }));
    connect(&vfLevel, &VfLevelDialog::rightLevelsChosen, this, guarded([this] { vfLevelSet(); }));
}

// Starts the steps over: with the level's caption back pickFrequency refuses, and with the path
// hidden pickLevel does. The build comes first because the lines after it use the controls
// directly.
void ResponseBenchWindow::openFromMenu() {
    ensureBuilt();
    m_frequency->setText(QStringLiteral("Частота"));
    m_channel->setText(QStringLiteral("Каналы"));
    m_level->setText(QStringLiteral("Уровень"));
    hidePath();
    m_meterReadout->clear();
    platform::openModal(this);
    // Runs once openModal has returned.
    m_marks[0]->hide();
}

void ResponseBenchWindow::setInstruction(const QString& text) {
    ensureBuilt();
    m_instruction->setText(text);
}

// Rows count from 1 to 4, as the instructions do: row 1 shows m_marks[0]. The range is not
// checked.
void ResponseBenchWindow::showMark(int row) {
    ensureBuilt();
    m_marks[size_t(row - 1)]->show();
}

void ResponseBenchWindow::showPath() {
    ensureBuilt();
    for (QLabel* part : m_path)
        part->show();
}

// Builds nothing itself, because buildPath calls it in the middle of the build; other callers must
// have the bench built first, or the pointers are null.
void ResponseBenchWindow::hidePath() {
    for (QLabel* part : m_path)
        part->hide();
}

// The path's own state stands for "the channel step is done". It holds even while the window is
// closed, and before the build it is false.
bool ResponseBenchWindow::pathShown() const {
    return m_path[0] && !m_path[0]->isHidden();
}

// Only updates what the user sees; pickChannel asks the dialog itself and does not rely on this
// mark.
void ResponseBenchWindow::loopbackSet() {
    setInstruction(QStringLiteral("2. Выберете канал"));
    showMark(1);
}

void ResponseBenchWindow::pickChannel() {
    // Asked at every pick, so a change back to the remote loopback blocks the channel again.
    if (!m_loopbackDialog->loopbackLocal()) {
        platform::showMessage(QStringLiteral("Выберете шлейф"));
        return;
    }
    setInstruction(QStringLiteral("3. Выберете уровень передачи"));
    // The channel's mark is not shown yet: it waits for the right levels to be chosen in this
    // dialog, which leads to vfLevelSet.
    m_vfLevelDialog->openFromBench(this);
}

void ResponseBenchWindow::vfLevelSet() {
    // Showing the path is more than decoration, since it is what lets pickLevel accept a level.
    showPath();
    setInstruction(QStringLiteral("4. Выберете уровень сигнала \"-13 дБ\""));
    showMark(2);
}

// The channel is tested before the level. With the path shown, a pick of "-10 дБ" brings the
// wrong-level message and leaves the instruction and the marks as they were.
void ResponseBenchWindow::pickLevel() {
    if (!pathShown()) {
        platform::showMessage(QStringLiteral("Сначалы выберете канал"));
    } else if (m_level->text() != Level13) {
        platform::showMessage(QStringLiteral("Не правилно выбран уровень"));
    } else {
        setInstruction(QStringLiteral("5. Выберете частоту"));
        showMark(3);
    }
}

void ResponseBenchWindow::pickFrequency() {
    // Only the level list's text counts, whether the level was accepted or not.
    if (m_level->text() != Level13) {
        // A refused pick leaves neither its text in the list nor its frequency on the generator.
        m_frequency->setText(QStringLiteral("Частоты"));
        m_generatorReadout->setText(QStringLiteral("0 Гц"));
        platform::showMessage(QStringLiteral("Выберете сначала уровень передачи"));
        return;
    }
    // A text with no row in the table changes nothing on the bench.
    const ResponseRow* row = ResponseTable::find(m_frequency->text());
    if (!row)
        return;
    m_meterReadout->setText(ResponseTable::meterText(ResponseTable::draw(*row)));
    setInstruction(QStringLiteral("6. Запишиье результат и переходите к другому разделу"));
    m_exit->show();
    showMark(4);
    // The generator repeats the picked text as it stands, with no conversion.
    m_generatorReadout->setText(m_frequency->text());
}

void ResponseBenchWindow::leave() {
    // The window is closed before the signal goes out, so receivers find it already gone. Closing
    // it from the title bar does not pass through here and emits no exited.
    done(QDialog::Accepted);
    Q_EMIT exited();
}
