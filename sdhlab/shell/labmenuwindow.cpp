#include "shell/labmenuwindow.h"

#include "platform/guard.h"
#include "platform/storedpicture.h"
#include "platform/windows.h"

#include <algorithm>
#include <array>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <tuple>

using platform::guarded;

namespace {

enum class Role { Instructions, Admission, Emulator, Scheme, Exit };

struct ButtonRow {
    Role role;
    const char* name;
    const char* caption;
    int y;
};

const std::array<ButtonRow, 5> ButtonRows{{
    {Role::Instructions, "InstructionsButton", "Методические указания", 216},
    {Role::Admission, "AdmissionButton", "Допуск", 272},
    {Role::Emulator, "EmulatorButton", "Эмулятор конфигуратора мультиплексора 1641 SM", 328},
    {Role::Scheme, "SchemeButton", "Структурная схема соединений в мультиплексоре", 384},
    {Role::Exit, "ExitButton", "Выход", 488},
}};

// The caption split at the blank that gives the two most even lines, from one layout of the
// whole caption: shaping the text is the dear part, and it is done once, not for each half.
QString twoLines(const QString& caption, const QFont& font) {
    QTextLayout layout(caption, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal total = line.naturalTextWidth();
    QString best = caption;
    qreal widest = total;
    for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i >= 0;
         i = caption.indexOf(QLatin1Char(' '), i + 1)) {
        const qreal width = std::max(line.cursorToX(int(i)), total - line.cursorToX(int(i) + 1));
        if (width < widest) {
            widest = width;
            best = caption.left(i) + QLatin1Char('\n') + caption.mid(i + 1);
        }
    }
    return best;
}

// A standard push button whose caption is drawn on two lines, always or only when one line
// would not fit the button (a wider system font); text() stays the caption.
class WrappingButton : public QPushButton {
public:
    WrappingButton(const QString& caption, bool alwaysTwoLines, QWidget* parent)
        : QPushButton(caption, parent)
        , m_alwaysTwoLines(alwaysTwoLines) {
        setProperty("wrapsWords", true); // for the check that no caption is cut
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style keeps a drawn face per palette and state: buttons whose palettes are
        // equal share one palette (one per colour group, which equality does not compare),
        // so that they share one face rather than cache one each.
        static std::array<QPalette, QPalette::NColorGroups> shared;
        QPalette& same = shared[size_t(option.palette.currentColorGroup())];
        if (option.palette != same ||
            option.palette.currentColorGroup() != same.currentColorGroup())
            same = option.palette;
        option.palette = same;
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // The lines are worked out once for a caption, font and width.
        const int room = option.rect.width() - 2 * style()->pixelMetric(QStyle::PM_ButtonMargin);
        if (m_linesFor != std::tuple(caption, font(), room)) {
            m_linesFor = {caption, font(), room};
            const bool wrap = m_alwaysTwoLines || fontMetrics().horizontalAdvance(caption) > room;
            m_lines = wrap ? twoLines(caption, font()) : caption;
        }
        option.text = m_lines;
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }

private:
    bool m_alwaysTwoLines;
    std::tuple<QString, QFont, int> m_linesFor;
    QString m_lines;
};

// The right edge of the button column, which the title does not pass.
const int ColumnRight = 547 + 307;

QLabel* titleLabel(const char* name, const QString& text, QPoint place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setPixelSize(18);
    // Arial and its stand-ins hold every letter of the title: no fallback faces to gather.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Measured in the font as the label resolves it, the one its size hint and its paint
    // use: a font of the same face resolved otherwise is a font loaded once more.
    label->setFont(font);
    const int room = ColumnRight - place.x();
    const auto width = [&](int stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        return label->fontMetrics().horizontalAdvance(text);
    };
    // Where none of Arial's stand-ins is installed, the font used instead may run wider:
    // condensed, it keeps the title within the window. Hinting keeps the width from
    // shrinking in proportion, so the proportional guess is settled by halving.
    const int designed = label->fontMetrics().horizontalAdvance(text);
    if (designed > room) {
        const int guess = std::clamp(100 * room / designed, 50, 99);
        int lo = 50; // the narrowest stretch, taken when nothing fits
        int hi = 100;
        (width(guess) <= room ? lo : hi) = guess;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (width(mid) <= room ? lo : hi) = mid;
        }
        width(lo);
    }
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

LabMenuWindow::LabMenuWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("LabMenuWindow"));
    setWindowTitle(QStringLiteral("Лабораторная работа \"Изучение мультиплексора 1641SM\""));
    setFixedSize(863, 697);
    QPalette palette = this->palette();
    // The system's scroll-bar colour, the menu's background.
    palette.setColor(QPalette::Window, platform::ScrollBarColour);
    setPalette(palette);
    setAutoFillBackground(true);
    platform::centreOnDesktop(this);

    // Made before the picture, so that the picture covers it.
    m_variant = new QLabel(this);
    m_variant->setObjectName(QStringLiteral("VariantLabel"));
    m_variant->setGeometry(440, 16, 32, 13);

    auto* rack = new platform::StoredPicture(QStringLiteral(":/lab/rack.ppm"), this);
    rack->setObjectName(QStringLiteral("RackPicture"));
    rack->setGeometry(8, 8, 513, 681);

    titleLabel("TitleLabel1", QStringLiteral("Лабораторная работа "), {609, 48}, this);
    titleLabel("TitleLabel2", QStringLiteral("\"Изучение мультиплексора 1641SM\""), {544, 80},
               this);

    for (const ButtonRow& row : ButtonRows) {
        const QString caption = QString::fromUtf8(row.caption);
        QPushButton* button = new WrappingButton(caption, row.role == Role::Scheme, this);
        button->setObjectName(QLatin1String(row.name));
        button->setGeometry(547, row.y, 307, 50);
        switch (row.role) {
        case Role::Instructions:
            connect(button, &QPushButton::clicked, this,
                    guarded([this] { Q_EMIT instructionsRequested(); }));
            break;
        case Role::Admission:
            connect(button, &QPushButton::clicked, this, guarded([this] {
                        Q_EMIT admissionRequested();
                        hide();
                    }));
            break;
        case Role::Emulator:
            m_emulator = button;
            connect(button, &QPushButton::clicked, this, guarded([this] {
                        Q_EMIT emulatorRequested();
                        hide();
                        m_scheme->setEnabled(true);
                    }));
            break;
        case Role::Scheme:
            m_scheme = button;
            connect(button, &QPushButton::clicked, this,
                    guarded([this] { Q_EMIT schemeRequested(); }));
            break;
        case Role::Exit:
            connect(button, &QPushButton::clicked, this, guarded([this] { close(); }));
            break;
        }
    }

    // Creation set-up: the lab starts with the admission test not passed.
    m_emulator->setEnabled(false);
    m_scheme->setEnabled(false);
}

void LabMenuWindow::enableEmulator() {
    m_emulator->setEnabled(true);
}

void LabMenuWindow::setVariantText(const QString& text) {
    m_variant->setText(text);
    m_variant->adjustSize();
}

void LabMenuWindow::showMenu() {
    platform::bringToFront(this);
}

void LabMenuWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}
