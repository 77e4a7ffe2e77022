#include "glowlabel.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHash>

#include <cmath>

namespace platform {

GlowLabel::GlowLabel(const QString& text, QWidget* parent, const QColor& glow)
    : QLabel(text, parent)
    , m_glow(glow) {
    auto* effect = new QGraphicsDropShadowEffect(this);
    effect->setOffset(0, 0);
    effect->setBlurRadius(14);
    effect->setColor(glow);
    setGraphicsEffect(effect);
    setAttribute(Qt::WA_TranslucentBackground);
}

QLabel* boldLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

namespace {

// No text is shrunk below this size: smaller letters are no longer read.
constexpr int MinFitPixels = 8;

struct FitKey {
    QString font;
    QString text;
    QSize box;
    int flags;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text, key.box.width(), key.box.height(), key.flags);
}

} // namespace

void fitText(QLabel* label) {
    QFont font = label->font();
    const int designed = font.pixelSize();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = label->contentsRect();
    const QString text = label->text();

    // Each pixel size measured loads a font engine of its own, the dearest step of showing
    // a text: a text fitted once keeps its size for every label like it (the sheets' pages,
    // a window shown again).
    static QHash<FitKey, int> fitted;
    const FitKey key{font.key(), text, box.size(), flags};
    if (const auto known = fitted.constFind(key); known != fitted.constEnd()) {
        font.setPixelSize(*known);
        label->setFont(font);
        return;
    }

    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QRect need = QFontMetrics(font).boundingRect(box, flags, text);
        return need.width() <= box.width() && need.height() <= box.height();
    };
    int size = designed;
    if (designed > MinFitPixels && !fits(designed)) {
        // Widths and line heights grow about in proportion to the size: one measure at the
        // designed size gives a guess, and halving settles the last pixel or two around it.
        const QFontMetrics metrics(font);
        int lo = MinFitPixels;
        int hi = designed;
        const qreal advance = metrics.horizontalAdvance(text);
        const qreal line = metrics.lineSpacing();
        if (advance > 0 && line > 0 && box.width() > 0) {
            int guess = designed - 1;
            for (; guess > lo; --guess) {
                const qreal scale = qreal(guess) / designed;
                const qreal lines = (flags & Qt::TextWordWrap)
                                        ? std::ceil(advance * scale / (box.width() * 0.9))
                                        : 1;
                // Line heights are rounded down at each size: a pixel a line to spare.
                if (lines * line * scale <= box.height() + lines &&
                    ((flags & Qt::TextWordWrap) || advance * scale <= box.width()))
                    break;
            }
            if (fits(guess)) {
                lo = guess;
                if (guess + 1 < hi)
                    (fits(guess + 1) ? lo : hi) = guess + 1;
            } else {
                hi = guess;
            }
        }
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        size = lo;
    }
    fitted.insert(key, size);
    font.setPixelSize(size);
    label->setFont(font);
}

} // namespace platform
