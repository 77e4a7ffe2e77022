/*
 * Shows the payload structure and signal label of every port as a grid of radio buttons, and lets
 * the student change those that belong to the configuration. Clicking such a button fills one of
 * the two lists at the right with the texts its element may take and empties the other. Picking a
 * text there writes it into the configuration at once and renews the button's caption. The
 * remaining buttons are disabled scenery with fixed captions. The controls are made when the
 * window is first shown, and later openings only refresh the captions.
 */
#include "emulator/payloadwindow.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using platform::guarded;
using List = EmulatorConfig::PayloadList;

namespace {

// The nine SDH ports of each direction; rows 5 and 6 are the STM-1 aggregates.
const std::array<const char*, 9> SdhRows{"STM4 AGG W VC4 A", "STM4 AGG W VC4 B", "STM4 AGG W VC4 A",
                                         "STM4 AGG W VC4 B", "STM1 AGG W",       "STM1 AGG E",
                                         "STM1 TRIB. #1",    "STM1 TRIB. #2",    "STM1 TRIB. #3"};
// Counted from 1, as the row loop in build() counts.
const int FirstAggRow = 5;

const std::array<const char*, 3> PdhRows{"21x2 Mb/SCADM/34/2_5x2MB/FOX TRIB",
                                         "3x34 Mb/3x45 Mb TRIB", "140 Mb TRIB"};

// The five buttons of an SDH row: x, width, the caption of a fixed row and the list that an
// element of the column offers.
struct Column {
    // Buttons in a column share x and width, which is what lets fitColumn measure one button for
    // the whole column.
    int x;
    int width;
    const char* fixed;
    // A pointer, followed only in build(): the lists are static objects of another source file,
    // and their initialisation order relative to this table is not fixed.
    const QStringList* choices;
};
const std::array<Column, 5> SdhColumns{
    {{128, 90, "TUG3 Structure", &EmulatorConfig::StructureChoices},
     {234, 49, "TUG2", &EmulatorConfig::Tug3Choices},
     {290, 49, "TUG2", &EmulatorConfig::Tug3Choices},
     {346, 49, "TUG2", &EmulatorConfig::Tug3Choices},
     {402, 125, "Equipped not specific", &EmulatorConfig::VcLabelChoices}}};
const std::array<int, 2> PdhColumns{234, 370}; // RX, TX
const int PdhWidth = 134;
const char* const PdhFixed = "Equipped not specified";

const int ButtonHeight = 16;

// The width beside the indicator that a radio button's caption has.
int captionRoom(const QRadioButton* button) {
    // The option takes its rectangle and font from the button, so the geometry must be set before
    // this is called.
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
}

// The faces that stand in for the designed one run wider: the buttons of a column are
// narrowed together, when they must be, until every text that they can show fits.
void fitColumn(const QList<QRadioButton*>& buttons, QStringList texts) {
    if (buttons.isEmpty())
        return;
    // A fixed caption can also be one of the choices, as "TUG2" is; each text needs measuring only
    // once.
    texts.removeDuplicates();
    const QFont font =
        emulator::fitted(buttons.first()->font(), texts, captionRoom(buttons.first()));
    for (QRadioButton* button : buttons)
        button->setFont(font);
}

} // namespace

// Makes no controls; setVisible() does that on the first showing, which spares the start-up the
// search for the font.
PayloadWindow::PayloadWindow(EmulatorConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_config(config) {
    setObjectName(QStringLiteral("PayloadWindow"));
    setWindowTitle(QStringLiteral("PAYLOAD STRUCTURE AND SIGNAL LABEL"));
    setFixedSize(660, 441);
}

// Every way of showing the window passes through here, so the controls exist before it appears.
// m_labelList is the mark that they have been built; hiding a window never shown builds nothing.
void PayloadWindow::setVisible(bool visible) {
    if (visible && !m_labelList)
        build();
    QDialog::setVisible(visible);
}

void PayloadWindow::build() {
    // Comes first because placedLabel sizes each label to its text once, and fitColumn narrows
    // from the font the buttons have inherited.
    applyManagerLook(this);

    // One group for every radio button of the window: at most one is marked.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);

    // Bevels first, so that they lie under the rows.
    bevel({3, 16, 222, 169}, this);
    bevel({224, 16, 305, 169}, this);
    bevel({3, 202, 222, 159}, this);
    bevel({224, 202, 305, 159}, this);
    bevel({3, 384, 526, 52}, this);

    placedLabel(QStringLiteral("RX SDH ports [PAYLOAD]"), {8, 2}, this);
    placedLabel(QStringLiteral("only for TUG3 Structure"), {232, 2}, this);
    placedLabel(QStringLiteral("#1"), {248, 17}, this);
    placedLabel(QStringLiteral("#2"), {304, 17}, this);
    placedLabel(QStringLiteral("#3"), {360, 17}, this);
    placedLabel(QStringLiteral("[SIGNAL LABEL]"), {416, 17}, this);
    placedLabel(QStringLiteral("TX SDH ports [PAYLOAD]"), {8, 187}, this);
    placedLabel(QStringLiteral("only for TUG3 Structure"), {232, 188}, this);
    placedLabel(QStringLiteral("PDH ports [SIGNAL LABEL]"), {8, 364}, this);
    placedLabel(QStringLiteral("RX"), {248, 372}, this);
    placedLabel(QStringLiteral("TX"), {384, 372}, this);

    // The buttons of each SDH column, and of the PDH block last: a column shares one face.
    std::array<QList<QRadioButton*>, SdhColumns.size() + 1> columns;
    // One past the last SDH column: index 5 of six.
    const std::size_t pdhColumn = SdhColumns.size();

    // An element button shows its element; a fixed one its fixed caption, disabled.
    auto addButton = [this, &columns](const QString& name, const QRect& place, int code,
                                      const char* fixed, const QString& where, std::size_t column) {
        // Places one button in the group and in its column. The code 0, which no element has,
        // stands for a fixed button.
        auto* button = new QRadioButton(this);
        button->setObjectName(name);
        button->setGeometry(place);
        m_group->addButton(button);
        columns[column] << button;
        if (code == 0) {
            button->setText(QLatin1String(fixed));
            // The caption alone, such as "TUG2", occurs many times in the grid; the place put
            // before it tells a screen reader which port and column is meant.
            button->setAccessibleName(where + QStringLiteral(": ") + button->text());
            button->setEnabled(false);
            // Leaves before index(), which needs a code from PayloadTable, and before the
            // connection, so a fixed button never reaches selectElement().
            return;
        }
        m_elementButtons[index(code)] = button;
        m_elementPlaces[index(code)] = where;
        // The signal is clicked and not toggled, so a click on the element already marked fills
        // its list afresh.
        connect(button, &QRadioButton::clicked, this,
                guarded([this, code] { selectElement(code); }));
    };

    for (int direction = 0; direction < 2; ++direction) {
        const QString side = direction == 0 ? QStringLiteral("RX") : QStringLiteral("TX");
        const int top = direction == 0 ? 36 : 211;
        for (int row = 1; row <= int(SdhRows.size()); ++row) {
            // The 16-pixel step equals ButtonHeight, so buttons of neighbouring rows touch without
            // overlapping.
            const int y = top + 16 * (row - 1);
            const QString port = QLatin1String(SdhRows[std::size_t(row - 1)]);
            placedLabel(port, {8, y}, this)
                ->setObjectName(QStringLiteral("%1Row%2").arg(side).arg(row));
            const bool aggregate = row == FirstAggRow || row == FirstAggRow + 1;
            // 10 * (direction-and-port row) + column, as the configuration numbers them.
            const int codeRow = 2 * direction + (row - FirstAggRow);
            for (int column = 1; column <= int(SdhColumns.size()); ++column) {
                const Column& c = SdhColumns[std::size_t(column - 1)];
                // RX row 5 has codeRow 0 and codes 1 to 5, RX row 6 has 11 to 15; in TX the same
                // rows give 21 to 25 and 31 to 35. These must be the codes of PayloadTable, since
                // index() looks them up there.
                const int code = aggregate ? 10 * codeRow + column : 0;
                const QString name =
                    aggregate ? QStringLiteral("ElementButton%1").arg(code)
                              : QStringLiteral("%1Row%2Button%3").arg(side).arg(row).arg(column);
                // Columns 2 to 4 are TUG-3 #1 to #3, hence the column less one.
                const QString part = column == 1   ? QStringLiteral("structure")
                                     : column == 5 ? QStringLiteral("signal label")
                                                   : QStringLiteral("TUG-3 #%1").arg(column - 1);
                addButton(name, {c.x, y - 2, c.width, ButtonHeight}, code, c.fixed,
                          QStringLiteral("%1 %2, %3").arg(side, port, part),
                          std::size_t(column - 1));
            }
        }
    }

    for (int row = 1; row <= int(PdhRows.size()); ++row) {
        const int y = 389 + 16 * (row - 1);
        const QString port = QLatin1String(PdhRows[std::size_t(row - 1)]);
        placedLabel(port, {8, y}, this)->setObjectName(QStringLiteral("PdhRow%1").arg(row));
        for (int direction = 0; direction < 2; ++direction) {
            const QString side = direction == 0 ? QStringLiteral("RX") : QStringLiteral("TX");
            // Only the first PDH row can be edited: 41 for RX and 42 for TX.
            const int code = row == 1 ? 41 + direction : 0;
            const QString name = code ? QStringLiteral("ElementButton%1").arg(code)
                                      : QStringLiteral("PdhRow%1Button%2").arg(row).arg(side);
            addButton(name, {PdhColumns[std::size_t(direction)], y - 2, PdhWidth, ButtonHeight},
                      code, PdhFixed, QStringLiteral("%1 %2, signal label").arg(side, port),
                      pdhColumn);
        }
    }

    // Each column with every text its buttons show: the fixed caption and the element's choices.
    for (std::size_t c = 0; c < SdhColumns.size(); ++c)
        fitColumn(columns[c],
                  *SdhColumns[c].choices + QStringList{QLatin1String(SdhColumns[c].fixed)});
    // Done after all buttons have been placed, because the room for a caption is read from the
    // button's geometry. Measuring every possible text, not just the present one, keeps the font
    // right when a pick changes a caption.
    fitColumn(columns[pdhColumn],
              EmulatorConfig::PdhLabelChoices + QStringList{QLatin1String(PdhFixed)});

    placedLabel(QStringLiteral("PAYLOAD"), {570, 17}, this);
    // Stays empty until an element is clicked, as does the label list.
    m_structureList = new ChoiceList(this);
    m_structureList->setObjectName(QStringLiteral("StructureList"));
    m_structureList->setAccessibleName(QStringLiteral("Payload"));
    m_structureList->setGeometry(536, 40, 121, 97);
    connect(m_structureList, &ChoiceList::clickedInList, this,
            guarded([this] { pick(List::Structure); }));

    placedLabel(QStringLiteral("SIGNAL LABEL"), {560, 142}, this);
    m_labelList = new ChoiceList(this);
    m_labelList->setObjectName(QStringLiteral("LabelList"));
    m_labelList->setAccessibleName(QStringLiteral("Signal label"));
    m_labelList->setGeometry(536, 160, 121, 97);
    connect(m_labelList, &ChoiceList::clickedInList, this, guarded([this] { pick(List::Label); }));

    auto button = [this](const char* name, const char* caption, int y) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(558, y, 75, 25);
        // Keeps Enter, pressed while a list or radio button has the keyboard, from closing the
        // window.
        button->setAutoDefault(false);
        // Neither checks nor undoes anything: every pick has already been written.
        connect(button, &QPushButton::clicked, this, guarded([this] { reject(); }));
    };
    button("OkButton", "OK", 312);
    button("CancelButton", "Cancel", 360);

    // Needs all the element buttons in place, since it sets the caption of each.
    showConfig();
}

// Turns an element code into the position of its row, the index of both button arrays: code 41 is
// the 21st row and gives 20. The code must be in PayloadTable, for the null of a failed search is
// not tested here.
std::size_t PayloadWindow::index(int code) {
    return static_cast<std::size_t>(EmulatorConfig::payloadSpec(code) -
                                    EmulatorConfig::PayloadTable.data());
}

void PayloadWindow::openModal() {
    // On the first opening there are no buttons to refresh yet; build() fills them when the window
    // is shown. Later the configuration may have changed since the last showing, so the captions
    // are read again. The marked button and the lists stay as they were left.
    if (m_labelList)
        showConfig();
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

void PayloadWindow::showConfig() {
    for (const EmulatorConfig::PayloadSpec& row : EmulatorConfig::PayloadTable)
        showElement(row.code);
}

void PayloadWindow::showElement(int code) {
    QRadioButton* button = m_elementButtons[index(code)];
    button->setText(m_config.payload[code]);
    button->setAccessibleName(m_elementPlaces[index(code)] + QStringLiteral(": ") + button->text());
}

void PayloadWindow::selectElement(int code) {
    // Remembered for pick(), which learns from the signal only which list was clicked.
    m_selectedElement = code;
    const EmulatorConfig::PayloadSpec* element = EmulatorConfig::payloadSpec(code);
    ChoiceList* filled = element->list == List::Structure ? m_structureList : m_labelList;
    ChoiceList* emptied = filled == m_structureList ? m_labelList : m_structureList;
    // No item is selected, so the element's present text is seen on its button only. Refilling
    // does not set off pick(): the list sends clickedInList from mouse and key events alone.
    filled->setChoices(*element->choices);
    emptied->clear();
}

// Writes the selected text into the element chosen last. Picking the text it already has writes
// the same value again and does no harm.
void PayloadWindow::pick(EmulatorConfig::PayloadList list) {
    ChoiceList* from = list == List::Structure ? m_structureList : m_labelList;
    const QString text = from->selectedText();
    const EmulatorConfig::PayloadSpec* element = EmulatorConfig::payloadSpec(m_selectedElement);
    // A click counts even in an empty list or below the last item, where nothing may be selected.
    // The other two tests make sure that an element is chosen and that this list is the one that
    // edits it, so a structure text cannot end up in a signal label.
    if (text.isEmpty() || !element || element->list != list)
        return;
    m_config.payload[m_selectedElement] = text;
    // Reads the caption back from the configuration, so the button shows what was stored.
    showElement(m_selectedElement);
}
