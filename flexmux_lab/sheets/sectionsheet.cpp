/*
 * Shows a sheet of ten questions as two pages of check boxes and opens the way onward once a page
 * is judged right. The constructor builds bare pages with their buttons; the first showing runs
 * printPages, which adds the texts and boxes and calls layOut. A click on a box runs formCreate,
 * which hides the onward buttons and enables the check button of a page with a tick. checkPage
 * counts the press and has the ticks judged; a right page shows its onward button, leading to page
 * 2 or to the backToTheory signal. closeEvent lets the window go only while closeSheet holds
 * m_leaving set.
 */
#include "sheets/sectionsheet.h"

#include "platform/activation.h"
#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "sheets/sheetkeys.h"
#include "shell/studentrecord.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

using platform::EffectButton;
using platform::guarded;

namespace {

const QColor Navy(0x14, 0x30, 0x5c);
const QColor Desk(0x5a, 0x66, 0x75);
const QColor RuleColour(0xd5, 0xde, 0xea);
const QSize PageSize(809, 571);

// The printed part of a page: the five questions stacked between the margins, each its label
// over its row of answers; labels and answers keep clear of the buttons on the right.
constexpr int TopMargin = 24;
constexpr int BottomMargin = 24;
constexpr int Left = 24;
constexpr int Right = 680;
constexpr int LabelMaxHeight = 54; // three lines
constexpr int AnswerIndent = 16;
constexpr int AnswerGap = 4;
constexpr int AnswerHeight = 24;
constexpr int MinColumnGap = 16;
constexpr int MaxQuestionGap = 48;

// The box of sheet 1's question 2 that also has a grey state. Successive clicks go unticked,
// ticked, grey and round again, which is not the order Qt's own three-state boxes keep.
class ThreeStateBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        switch (checkState()) {
        case Qt::Unchecked:
            setCheckState(Qt::Checked);
            break;
        case Qt::Checked:
            setCheckState(Qt::PartiallyChecked);
            break;
        case Qt::PartiallyChecked:
            setCheckState(Qt::Unchecked);
            break;
        }
    }
};

// The spoken name is given apart from the words because an onward button shows only an arrow. The
// page, as Qt parent, owns the button.
EffectButton* makeButton(const SheetButton& design, const QString& words, const QString& spoken,
                         const QSize& size, QWidget* page) {
    auto* button = new EffectButton(words, page);
    button->setObjectName(QLatin1String(design.name));
    button->setGeometry(QRect(design.place, size));
    button->setAccessibleName(spoken);
    return button;
}

} // namespace

SectionSheet::SectionSheet(int sheet, StudentRecord& record, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_table(sheets::sheetTable(sheet))
    , m_record(record) {
    setObjectName(QStringLiteral("SectionSheet%1").arg(sheet));
    setWindowTitle(m_table.caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Desk);
    setPalette(palette);
    setAutoFillBackground(true);

    // The designed pages, kept whole and centred in the maximised window.
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(PageSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stage, 0, 0, Qt::AlignCenter);
    setMinimumSize(PageSize);
    resize(817, 603);

    // Page 2 first, so that page 1 lies in front of it.
    m_pages[1] = buildPage(2, stage);
    m_pages[0] = buildPage(1, stage);
    // Already maximised when first shown, so that it does not flash up at its designed size.
    setWindowState(Qt::WindowMaximized);

    // Sheet 1 re-evaluates its buttons whenever it becomes active; sheets 2 and 3 once, here.
    if (sheet == 1)
        platform::onActivation(this, [this] { formCreate(); });
    else
        formCreate();
}

// Builds what a page has before its first showing. The background label is made first, so the
// buttons lie above it. Pages count from 1 and the arrays from 0, hence page - 1.
QFrame* SectionSheet::buildPage(int page, QWidget* stage) {
    auto* panel = new QFrame(stage);
    panel->setObjectName(QStringLiteral("Panel%1").arg(page));
    panel->setGeometry(QRect(QPoint(0, 0), PageSize));
    m_backgrounds[size_t(page - 1)] = new QLabel(panel);
    m_backgrounds[size_t(page - 1)]->setGeometry(panel->rect());

    const bool first = page == 1;
    EffectButton* check =
        makeButton(first ? m_table.check1 : m_table.check2, QStringLiteral("Ответить"),
                   QStringLiteral("Ответить"), {89, 33}, panel);
    connect(check, &EffectButton::clicked, this, guarded([this, page] { checkPage(page); }));
    m_checkButtons[size_t(page - 1)] = check;

    EffectButton* onward = makeButton(
        first ? m_table.forward1 : m_table.back2, QStringLiteral("→"),
        first ? QStringLiteral("Дальше") : QStringLiteral("Вернуться к теории"), {49, 49}, panel);
    if (first)
        connect(onward, &EffectButton::clicked, this, guarded([this] { turnToPage2(); }));
    else
        connect(onward, &EffectButton::clicked, this,
                guarded([this] { Q_EMIT backToTheory(m_table.number); }));
    m_onwardButtons[size_t(page - 1)] = onward;
    return panel;
}

void SectionSheet::printPages() {
    // Tells setVisible not to build the boxes a second time, and ticked that m_boxes may be read.
    m_printed = true;
    const QPixmap paper(QStringLiteral(":/sheets/paper.png"));
    for (int page = 1; page <= 2; ++page) {
        QFrame* panel = m_pages[size_t(page - 1)];
        m_backgrounds[size_t(page - 1)]->setPixmap(paper);
        for (int i = 0; i < sheets::QuestionsPerPage; ++i) {
            const int number = (page - 1) * sheets::QuestionsPerPage + i + 1;
            const SheetQuestion& question = m_table.questions[size_t(number - 1)];
            QLabel* label = platform::boldLabel(question.label, 13, Navy, panel);
            label->setObjectName(QStringLiteral("Question%1").arg(number));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_labels[size_t(number - 1)] = label;
            if (i > 0) {
                auto* rule = new QFrame(panel);
                rule->setFrameShape(QFrame::HLine);
                rule->setFrameShadow(QFrame::Plain);
                QPalette palette = rule->palette();
                palette.setColor(QPalette::WindowText, RuleColour);
                rule->setPalette(palette);
                // Four rules a page, one above each question but the first: page 1 fills 0 to 3
                // and page 2 fills 4 to 7. layOut finds them by the same formula.
                m_rules[size_t((page - 1) * 4 + i - 1)] = rule;
            }
            for (int a = 0; a < sheets::AnswersPerQuestion; ++a) {
                // Box numbers do not follow the question numbers: layOut and anyTicked take boxes
                // 16 to 30 for page 1 and 1 to 15 for page 2.
                const int box = sheets::answerBox(number, a);
                const QString& text = question.answers[size_t(a)];
                QCheckBox* check = box == m_table.threeStateBox ? new ThreeStateBox(text, panel)
                                                                : new QCheckBox(text, panel);
                if (box == m_table.threeStateBox)
                    check->setTristate(true);
                check->setObjectName(QStringLiteral("CheckBox%1").arg(box));
                QPalette palette = check->palette();
                palette.setColor(QPalette::Window, Qt::white);
                check->setPalette(palette);
                check->setBackgroundRole(QPalette::Window);
                check->setAutoFillBackground(true);
                // Unticking counts as well as ticking: either hides the onward buttons, so a
                // changed answer has to pass checkPage again before the student can go on.
                connect(check, &QCheckBox::clicked, this, guarded([this] { formCreate(); }));
                m_boxes[size_t(box - 1)] = check;
            }
        }
        // Qt stacks newer siblings on top, and the labels and boxes above are newer than the
        // buttons, so the buttons are raised to stay in front.
        m_checkButtons[size_t(page - 1)]->raise();
        m_onwardButtons[size_t(page - 1)]->raise();
    }
    layOut();
}

void SectionSheet::layOut() {
    // One answer font for the whole sheet: bold, as large as lets every page's three
    // columns, each as wide as its longest answer, share the row.
    const int room = Right - Left - AnswerIndent;
    // Takes the index modulo 3 as the column, so answerBox has to number a question's three boxes
    // one after another, left to right. The widths depend on the current font, so measure only
    // after setting it.
    const auto columnWidths = [&](int page) {
        std::array<int, 3> widths{};
        for (int box = 0; box < 15; ++box) {
            QCheckBox* check = m_boxes[size_t((page == 1 ? 15 : 0) + box)];
            widths[size_t(box % 3)] = std::max(widths[size_t(box % 3)], check->sizeHint().width());
        }
        return widths;
    };
    const auto fits = [&](const std::array<int, 3>& w) {
        return w[0] + w[1] + w[2] + 2 * MinColumnGap <= room;
    };
    // Stops at the first size at which both pages fit; if none does, the boxes keep 8 pixels. With
    // room at 640 and two gaps of 16, the three widths may add up to 608.
    for (int pixels = 12; pixels >= 8; --pixels) {
        QFont font = m_boxes[0]->font();
        font.setBold(true);
        font.setPixelSize(pixels);
        for (QCheckBox* check : m_boxes)
            check->setFont(font);
        if (fits(columnWidths(1)) && fits(columnWidths(2)))
            break;
    }

    for (int page = 1; page <= 2; ++page) {
        // Columns at thirds of the row, moved apart only as far as a long answer needs.
        const std::array<int, 3> widths = columnWidths(page);
        // A third is 213, so the columns start at 40, 253 and 466. A first column 260 wide pushes
        // the second to 40 + 260 + 16 = 316.
        const int third = room / 3;
        std::array<int, 3> columns{};
        for (size_t c = 0; c < 3; ++c) {
            columns[c] = Left + AnswerIndent + int(c) * third;
            if (c > 0)
                columns[c] = std::max(columns[c], columns[c - 1] + widths[c - 1] + MinColumnGap);
        }
        // The last column is pulled back to end at Right, then the loop, running c = 1 and c = 0,
        // makes the others give way. Widths of 100, 200 and 300 turn the starts 40, 253 and 469
        // into 40, 164 and 380.
        columns[2] = std::min(columns[2], Right - widths[2]);
        for (size_t c = 2; c-- > 0;)
            columns[c] = std::min(columns[c], columns[c + 1] - MinColumnGap - widths[c]);

        // Rows: each question as tall as its text, the free height shared between them.
        std::array<int, sheets::QuestionsPerPage> labelHeights{};
        int used = 0;
        for (int q = 0; q < sheets::QuestionsPerPage; ++q) {
            QLabel* label = m_labels[size_t((page - 1) * sheets::QuestionsPerPage + q)];
            // Each label first gets the full box of three lines. The height it then asks for,
            // capped at 54, is kept for the second loop, which puts it in its final place.
            label->setGeometry(Left, 0, Right - Left, LabelMaxHeight);
            platform::fitText(label);
            labelHeights[size_t(q)] = std::min(LabelMaxHeight, label->heightForWidth(Right - Left));
            used += labelHeights[size_t(q)] + AnswerGap + AnswerHeight;
        }
        const int free = PageSize.height() - TopMargin - BottomMargin - used;
        // At worst the questions use 5 × (54 + 4 + 24) = 410, which leaves 571 - 48 - 410 = 113
        // and a gap of 28. Labels 18 high use 230 and leave 293, so the gap of 73 is cut to 48 and
        // the rest stays at the foot.
        const int gap = std::clamp(free / (sheets::QuestionsPerPage - 1), 0, MaxQuestionGap);
        int top = TopMargin;
        for (int q = 0; q < sheets::QuestionsPerPage; ++q) {
            const int number = (page - 1) * sheets::QuestionsPerPage + q + 1;
            // Three pixels high and centred in the gap: with a gap of 48 the rule starts 25 pixels
            // above the question.
            if (q > 0)
                m_rules[size_t((page - 1) * 4 + q - 1)]->setGeometry(Left, top - gap / 2 - 1,
                                                                     Right - Left, 3);
            QLabel* label = m_labels[size_t(number - 1)];
            label->setGeometry(Left, top, Right - Left, labelHeights[size_t(q)]);
            top += labelHeights[size_t(q)] + AnswerGap;
            for (int a = 0; a < sheets::AnswersPerQuestion; ++a) {
                QCheckBox* check = m_boxes[size_t(sheets::answerBox(number, a) - 1)];
                check->setGeometry(columns[size_t(a)], top, check->sizeHint().width(),
                                   AnswerHeight);
            }
            top += AnswerHeight + gap;
        }
    }
}

int SectionSheet::number() const {
    return m_table.number;
}

void SectionSheet::openSheet() {
    platform::bringToFront(this);
}

void SectionSheet::closeSheet() {
    // close() runs closeEvent before it returns, so the flag covers this one close only and later
    // ones from the window manager are refused again.
    m_leaving = true;
    close();
    m_leaving = false;
}

// Works the buttons out afresh from the ticks, so it can be run again whenever both pages exist.
// Before printing nothing counts as ticked, and both check buttons stay disabled.
void SectionSheet::formCreate() {
    for (EffectButton* button : m_onwardButtons)
        button->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
    for (EffectButton* button : m_checkButtons)
        button->setEnabled(false);
    for (int page = 1; page <= 2; ++page)
        if (anyTicked(page))
            m_checkButtons[size_t(page - 1)]->setEnabled(true);
}

void SectionSheet::checkPage(int page) {
    Counter& checks = m_record.checks(m_table.number, page);
    // Counted before the judging, so a wrong or incomplete page counts as a press too.
    checks.countUp();
    if (m_table.number == 1 && page == 2)
        setWindowTitle(QString::number(checks.value()));

    sheets::PageTicks ticks{};
    for (int q = 0; q < sheets::QuestionsPerPage; ++q)
        for (int a = 0; a < sheets::AnswersPerQuestion; ++a)
            ticks[size_t(q)][size_t(a)] =
                ticked(sheets::answerBox((page - 1) * sheets::QuestionsPerPage + q + 1, a));

    const QString caption = QStringLiteral("Результат");
    switch (sheets::judgePage(m_table, page, ticks)) {
    case sheets::Verdict::Wrong:
        platform::showSystemMessage(caption, QStringLiteral("Не верно! Думайте еще."));
        break;
    case sheets::Verdict::Right:
        platform::showSystemMessage(caption, QStringLiteral("Верно! Нажмите Ок для продолжения."));
        // Shown after the message call: on sheet 1, a formCreate run by reactivation during that
        // call would hide the button again. An incomplete page gets neither message nor button.
        m_onwardButtons[size_t(page - 1)]->show();
        break;
    case sheets::Verdict::Incomplete:
        break;
    }
}

void SectionSheet::turnToPage2() {
    m_pages[1]->show();
    m_pages[1]->raise();
    m_pages[0]->hide();
}

// Only a full tick counts; the grey state of ThreeStateBox reads as not ticked.
bool SectionSheet::ticked(int box) const {
    // Nothing is ticked on pages not yet printed.
    return m_printed && m_boxes[size_t(box - 1)]->checkState() == Qt::Checked;
}

bool SectionSheet::anyTicked(int page) const {
    const int first = page == 1 ? 16 : 1;
    for (int box = first; box < first + 15; ++box)
        if (ticked(box))
            return true;
    return false;
}

void SectionSheet::closeEvent(QCloseEvent* event) {
    // The window manager's close, Alt+F4 included, leaves the student on the sheet.
    if (!m_leaving) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Qt's show and showMaximized both go through this virtual method, so the pages get printed
// whichever of them shows the sheet first.
void SectionSheet::setVisible(bool visible) {
    // The printed pages wait for the first showing: most of a run the sheet is hidden, and
    // start-up need not build and measure its texts. Made before the window shows, they show
    // with it.
    if (visible && !m_printed)
        printPages();
    QWidget::setVisible(visible);
}
