/*
 * Runs the admission test by showing and hiding one fixed set of controls. The constructor builds
 * them all, seeds the generator and draws a variant, so the first question is already set behind
 * the introduction. Each answer goes to the run, which scores it and moves on; the window then
 * shows either the next question or the two counts. A failed attempt leads back to the
 * introduction with a fresh draw. Texts are measured only when the window is shown, so a question
 * set while it is hidden is laid out by the show event.
 */
#include "admission/admissionwindow.h"

#include "platform/guard.h"
#include "platform/random.h"
#include "platform/windows.h"

#include <functional>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

using platform::guarded;

namespace {

QFont sansFont() {
    // Qt takes the first of these families that is installed.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Arimo")});
    return font;
}

// The largest pixel size, from `font`'s own down to 8, at which `fits` holds.
QFont shrunkUntil(QFont font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font))
        return font;
    // Halves the range between a size taken as fitting (lo) and one known not to fit (hi). From 12
    // pixels: 10 is tried; if it fits, 11 is tried; if that fails, the result is 10. Size 8 is
    // never tested, so it is returned even when the text is still too large. The font must have a
    // pixel size: one set in points reports -1 and would come out as 8.
    int lo = 8;
    int hi = font.pixelSize();
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        font.setPixelSize(mid);
        (fits(font) ? lo : hi) = mid;
    }
    font.setPixelSize(lo);
    return font;
}

// A radio button whose text wraps over the lines its box allows, beside a vertically
// centred indicator; the whole box takes the click.
class ChoiceButton : public QRadioButton {
public:
    explicit ChoiceButton(QWidget* parent)
        : QRadioButton(parent) {
        setProperty("wrapsWords", true); // for the check that no text is cut
    }

    // The height that the text takes in `font` at the button's width.
    int textHeight(const QFont& font) const {
        // The width decides where lines break, so the button must have its final width before this
        // is called. The 1000 is only spare height for the wrapped lines.
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, textRect().width(), 1000), Qt::TextWordWrap, text())
            .height();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // A copy, so that the indicator gets its own small rectangle while the rest of the option
        // still describes the whole button.
        QStyleOptionButton indicator = option;
        indicator.rect = indicatorRect(option);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(textRect(), flags, option.text);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame follows the wrapped text as drawn, one pixel wider on either side,
            // instead of the whole box.
            focus.rect = painter.boundingRect(textRect(), flags, option.text).adjusted(-1, 0, 1, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    // The standard button reacts only over its indicator and label; here the empty space beside a
    // short text counts too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRect indicatorRect(const QStyleOption& option) const {
        const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
        const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
        // In a button 33 pixels high, an indicator 13 high starts at 10.
        return {0, (height() - h) / 2, w, h};
    }
    // Both painting and textHeight() use this rectangle, so the height reserved for a text matches
    // the way it is later wrapped.
    QRect textRect() const {
        QStyleOption option;
        option.initFrom(this);
        const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
        return rect().adjusted(indicatorRect(option).width() + spacing, 0, 0, 0);
    }
};

QPushButton* button(const char* name, const QString& caption, const QRect& place, QWidget* parent) {
    // The parent given here owns the button and deletes it.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

QLabel* label(const char* name, const QString& text, QPoint place, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(place);
    return l;
}

// Shared by the start, retry and close buttons; the stages never show two of them at once.
const QRect ButtonPlace(282, 208, 297, 25);
// The designed places of the four choices in the answer box.
constexpr std::array<int, AdmissionBank::ChoiceCount> ChoiceTops{32, 56, 88, 120};
constexpr std::array<int, AdmissionBank::ChoiceCount> ChoiceHeights{25, 33, 33, 33};

} // namespace

AdmissionWindow::AdmissionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AdmissionWindow"));
    setWindowTitle(QStringLiteral("Допуск"));
    setFixedSize(861, 307);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::ScrollBarColour);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    platform::centreOnDesktop(this);

    m_rules = label("RulesLabel",
                    QStringLiteral("Для успешного прохождения допуска Вам необходимо правильно "
                                   "ответить на 8 из 10 тестовых вопросов."),
                    {93, 46}, this);
    m_rules->resize(676, 26);
    m_rules->setAlignment(Qt::AlignCenter);
    m_rules->setWordWrap(true);
    m_wish = label("WishLabel", QStringLiteral("Удачи !!!"), {409, 96}, this);
    m_start = button("StartButton", QStringLiteral("Начать тестирование"), ButtonPlace, this);

    m_questionBox = new QGroupBox(this);
    m_questionBox->setObjectName(QStringLiteral("QuestionBox"));
    m_questionBox->setGeometry(8, 8, 777, 65);
    m_question = label("QuestionLabel", QString(), {8, 24}, m_questionBox);

    m_answerBox = new QGroupBox(QStringLiteral("Выберите ответ"), this);
    m_answerBox->setObjectName(QStringLiteral("AnswerBox"));
    m_answerBox->setGeometry(144, 80, 657, 169);
    for (int j = 0; j < AdmissionBank::ChoiceCount; ++j) {
        auto* choice = new ChoiceButton(m_answerBox);
        choice->setObjectName(QStringLiteral("RadioButton%1").arg(j + 1));
        choice->setGeometry(8, ChoiceTops[size_t(j)], 641, ChoiceHeights[size_t(j)]);
        // Bound to clicked, not toggled: clearChoice() unchecks buttons in code, which emits
        // toggled but not clicked, so clearing records no choice. The index j is captured by
        // value, one for each button.
        connect(choice, &QRadioButton::clicked, this, guarded([this, j] { choose(j); }));
        m_choices[size_t(j)] = choice;
    }

    m_answer = button("AnswerButton", QStringLiteral("Ответить"), {96, 256, 657, 25}, this);
    m_rightResult = label("RightLabel", QString(), {112, 123}, this);
    m_wrongResult = label("WrongLabel", QString(), {112, 143}, this);
    m_retry = button("RetryButton", QStringLiteral("Пройти тест еще раз"), ButtonPlace, this);
    m_close = button("CloseButton", QStringLiteral("Закрыть"), ButtonPlace, this);
    QFont closeFont = sansFont(); // the window's default, not the texts' 12 pixels
    closeFont.setPointSize(8);
    m_close->setFont(closeFont);

    connect(m_start, &QPushButton::clicked, this, guarded([this] { beginQuestions(); }));
    connect(m_answer, &QPushButton::clicked, this, guarded([this] { answer(); }));
    connect(m_retry, &QPushButton::clicked, this, guarded([this] { retry(); }));
    connect(m_close, &QPushButton::clicked, this, guarded([this] {
                // Hidden before closing, because the window keeps its state: when it is shown
                // again, only the two result counts are left on it.
                m_close->hide();
                close();
            }));

    // Creation set-up: the introduction, and the lab's one seeding of the generator.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_rightResult, m_wrongResult, m_retry, m_answer, m_close, m_questionBox, m_answerBox})
        w->hide();
    // Stays disabled until choose() has recorded something to score.
    m_answer->setEnabled(false);
    // Must come before startAttempt(), which draws the variant at random.
    platform::Random::seedFromClock();
    startAttempt();
}

void AdmissionWindow::showAdmission() {
    platform::bringToFront(this);
}

void AdmissionWindow::startAttempt() {
    // The run loads the variant into the bank, so this has to precede showQuestion(), which reads
    // its texts from there.
    m_run.start(platform::Random::between(1, AdmissionBank::VariantCount), m_bank);
    showQuestion();
}

void AdmissionWindow::beginQuestions() {
    // The question and its choices were filled in by startAttempt(); only the visible controls
    // change here.
    m_rules->hide();
    m_wish->hide();
    m_start->hide();
    m_answer->show();
    m_questionBox->show();
    m_answerBox->show();
}

void AdmissionWindow::choose(int choiceIndex) {
    m_run.choose(choiceIndex);
    m_answer->setEnabled(true);
}

void AdmissionWindow::answer() {
    // Scoring comes first because it moves the index: after it, questionIndex() already names the
    // question to show next, or finished() is true.
    m_run.answer(m_bank);
    // The same four buttons serve all the questions, so the old mark must go before the next texts
    // appear.
    clearChoice();
    m_answer->setEnabled(false);
    if (m_run.finished())
        endAttempt();
    else
        showQuestion();
}

void AdmissionWindow::showQuestion() {
    const int index = m_run.questionIndex();
    m_question->setText(m_bank.question(index));
    m_questionBox->setTitle(QStringLiteral("Вопрос %1").arg(index + 1));
    for (int j = 0; j < AdmissionBank::ChoiceCount; ++j)
        m_choices[size_t(j)]->setText(m_bank.choice(index, j));
    // Measuring the texts loads their font: a question drawn at start-up waits for the
    // window's first showing.
    m_layoutPending = !isVisible();
    if (!m_layoutPending)
        layOutQuestion();
}

void AdmissionWindow::showEvent(QShowEvent* event) {
    // The window's font is given when it is first shown: a captioned box measures its
    // caption in the font it is given at once, and the window is hidden until then.
    if (!m_fontSet) {
        m_fontSet = true;
        QFont font = sansFont();
        font.setPixelSize(12);
        setFont(font);
    }
    // Runs after the font is set above, because the layout starts from the window's font and its
    // 12 pixels.
    if (m_layoutPending) {
        m_layoutPending = false;
        layOutQuestion();
    }
    QWidget::showEvent(event);
}

void AdmissionWindow::layOutQuestion() {
    // One line; a wider font than the designed one is narrowed to stay inside the box.
    const int room = m_questionBox->width() - 2 * m_question->x();
    // Starts from the window's font each time, so a size reduced for one long question does not
    // carry over to the next.
    m_question->setFont(shrunkUntil(font(), [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(m_question->text()) <= room;
    }));
    // Needed after each change of text or font, as the label is placed without a layout to size
    // it.
    m_question->adjustSize();
    layOutChoices();
}

void AdmissionWindow::layOutChoices() {
    // The designed places hold choices of up to two lines. A longer one pushes the choices
    // below it down by what it needs more; where the four would then pass the bottom of the
    // box, all four take a smaller font, so that they keep one size.
    const int bottom = m_answerBox->height() - 6;
    QFont font = this->font();
    std::array<int, AdmissionBank::ChoiceCount> heights{};
    int extra = 0;
    // Tries each size from 12 down to 8 and stops at the first that fits. If none does, the loop
    // ends with the font and heights of size 8, and those are used.
    for (int pixels = font.pixelSize(); pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        extra = 0;
        for (size_t j = 0; j < heights.size(); ++j) {
            const auto* choice = static_cast<const ChoiceButton*>(m_choices[j]);
            // A choice never gets less than its designed height; the 2 is a margin around the
            // text. A text 39 high in a place of 33 gives 41, which is 8 extra: 120 + 8 + 33 = 161
            // still fits. A text 42 high gives 44, and 164 does not.
            heights[j] = std::max(ChoiceHeights[j], choice->textHeight(font) + 2);
            // Growth of the last choice is already counted through heights.back() in the test
            // below; adding it here would count it twice.
            if (j + 1 < heights.size())
                extra += heights[j] - ChoiceHeights[j];
        }
        if (ChoiceTops.back() + extra + heights.back() <= bottom)
            break;
    }
    // Counted again from 0, now as a running shift: each choice moves down by the growth of those
    // above it, and the first stays at its designed top.
    extra = 0;
    for (size_t j = 0; j < heights.size(); ++j) {
        m_choices[j]->setFont(font);
        m_choices[j]->setGeometry(8, ChoiceTops[j] + extra, 641, heights[j]);
        extra += heights[j] - ChoiceHeights[j];
    }
}

void AdmissionWindow::clearChoice() {
    // An exclusive group always keeps one button checked.
    for (QRadioButton* choice : m_choices) {
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        // Restored at once, so that the next click again clears the other buttons.
        choice->setAutoExclusive(true);
    }
}

void AdmissionWindow::endAttempt() {
    m_questionBox->hide();
    m_answerBox->hide();
    m_rightResult->setText(QStringLiteral("Правильных ответов: %1").arg(m_run.rightCount()));
    m_wrongResult->setText(QStringLiteral("Неправильных ответов: %1").arg(m_run.wrongCount()));
    // Both labels were created empty, so they must grow to their new texts before they are shown.
    m_rightResult->adjustSize();
    m_wrongResult->adjustSize();
    m_rightResult->show();
    m_wrongResult->show();
    if (m_run.passed()) {
        // Directly connected slots run here, before the close button appears.
        Q_EMIT passed();
        m_close->show();
    } else {
        m_retry->show();
    }
    m_answer->hide();
}

void AdmissionWindow::retry() {
    // Only the introduction and the results need switching: endAttempt() has hidden the question
    // controls, and answer() has cleared the choice and disabled its button.
    m_rules->show();
    m_wish->show();
    m_start->show();
    m_rightResult->hide();
    m_wrongResult->hide();
    m_retry->hide();
    startAttempt();
}

void AdmissionWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Qt hides the window only after this handler returns, so a directly connected slot still
    // finds it visible.
    Q_EMIT closed();
}
