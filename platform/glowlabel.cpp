#include "glowlabel.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>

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

void fitText(QLabel* label) {
    QFont font = label->font();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = label->contentsRect();
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QRect need = QFontMetrics(font).boundingRect(box, flags, label->text());
        return need.width() <= box.width() && need.height() <= box.height();
    };
    // Each size tried loads a font of its own, so search rather than step.
    int lo = 8;
    int hi = font.pixelSize();
    if (!fits(hi)) {
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        font.setPixelSize(lo);
    }
    label->setFont(font);
}

} // namespace platform
