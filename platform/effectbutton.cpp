/*
 * Paints a button as two pictures laid over each other, with one number, m_blend, saying how far
 * the second covers the first. Pointer and enabled-state events lead to fadeTo, which starts
 * m_fade; the values it yields are stored in m_blend, and each asks for a repaint. paintEvent
 * calls ensureFaces before it blends, so faces that the caller has not supplied are drawn again by
 * drawFace after a change of size.
 */
#include "effectbutton.h"

#include "error.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace platform {

namespace {

struct FaceColours {
    QColor top, bottom, border, text;
};

FaceColours coloursFor(EffectButton::FaceKind kind) {
    if (kind == EffectButton::FaceKind::Enter)
        return {QColor(0xff, 0xd0, 0x70), QColor(0xf0, 0xa0, 0x20), QColor(0xb8, 0x73, 0x0c),
                QColor(0x14, 0x30, 0x5c)};
    return {QColor(0x3d, 0x7c, 0xc4), QColor(0x14, 0x30, 0x5c), QColor(0x0b, 0x1f, 0x3d),
            Qt::white};
}

} // namespace

EffectButton::EffectButton(const QString& words, QWidget* parent)
    : QAbstractButton(parent)
    , m_fade(new QVariantAnimation(this)) {
    setText(words);
    setAccessibleName(words);
    setToolTip(QString());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_blend = value.toReal();
        update();
    });
    setInterval(m_interval);
}

// Anything below 1 becomes 1. fadeTo works out its duration from m_interval anew, so a full fade
// at 300 lasts 300 ms.
void EffectButton::setInterval(int steps) {
    m_interval = qMax(1, steps);
    m_fade->setDuration(m_interval);
}

void EffectButton::setLeaveImage(const QPixmap& picture) {
    m_leave = picture;
    // Set for a null picture too: ensureFaces then draws no face in its place, and sizeHint falls
    // back to its fixed size.
    m_ownLeave = true;
    update();
}

void EffectButton::setEnterImage(const QPixmap& picture) {
    m_enter = picture;
    m_ownEnter = true;
    update();
}

void EffectButton::loadEnterImage(const QString& path) {
    QImageReader reader(path);
    // The bytes decide, not the suffix: a PNG file named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // The throw comes before setEnterImage, so a failed load leaves the present picture in use.
    if (image.isNull())
        throwPictureError(path);
    setEnterImage(QPixmap::fromImage(image));
}

QPixmap EffectButton::drawFace(const QSize& size, const QString& words, FaceKind kind,
                               qreal devicePixelRatio) {
    // Sized in physical pixels, while the drawing below counts in logical ones: 89 by 33 at a
    // ratio of 2 gives 178 by 66.
    QPixmap face(size * devicePixelRatio);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::transparent);
    // A painter cannot begin on the null pixmap that an empty size gives.
    if (size.isEmpty())
        return face;

    const FaceColours c = coloursFor(kind);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the border, whose 1.5 width reaches 0.75 outside the outline.
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    const bool round = size.width() == size.height();
    QPainterPath path;
    if (round)
        path.addEllipse(plate);
    else
        path.addRoundedRect(plate, 6, 6);
    QLinearGradient gradient(plate.topLeft(), plate.bottomLeft());
    gradient.setColorAt(0, c.top);
    gradient.setColorAt(1, c.bottom);
    p.fillPath(path, gradient);
    // A soft highlight on the upper half gives the plate its depth.
    QLinearGradient shine(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(path, shine);
    p.setPen(QPen(c.border, 1.5));
    p.drawPath(path);

    // The largest bold font up to 16 px (symbols up to 60% of the height) that fits.
    QFont font = p.font();
    font.setBold(true);
    const bool symbol = words.size() <= 2;
    // At a height of 33, words start from 14 px (33 * 0.45, cut down) and a symbol from 19; from a
    // height of 70, words may start from 22.
    int pixels = symbol ? qMax(8, int(size.height() * 0.6))
                        : qMin(size.height() >= 70 ? 22 : 16, int(size.height() * 0.45));
    const QRectF room = plate.adjusted(6, 2, -6, -2);
    // If nothing fits, the font stays at 8, the last size tried.
    for (; pixels > 7; --pixels) {
        font.setPixelSize(pixels);
        const QRectF need =
            QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, words);
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
    }
    p.setFont(font);
    p.setPen(c.text);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, words);
    return face;
}

QSize EffectButton::sizeHint() const {
    if (m_ownLeave && !m_leave.isNull())
        return m_leave.deviceIndependentSize().toSize();
    return QSize(89, 33);
}

void EffectButton::paintEvent(QPaintEvent*) {
    ensureFaces();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled())
        p.setOpacity(0.45);
    const QRect r = rect();
    // Left out once the fade is complete, so it does not show through transparent parts of the
    // second picture.
    if (m_blend < 1.0)
        p.drawPixmap(r, m_leave);
    if (m_blend > 0.0) {
        // Multiplied, not replaced, to keep the dimming of a disabled button: 0.45 at half blend
        // gives 0.225.
        p.setOpacity(p.opacity() * m_blend);
        p.drawPixmap(r, m_enter);
    }
    if (hasFocus()) {
        p.setOpacity(1);
        QPen pen(QColor(0xf0, 0xa0, 0x20), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline extends past the right and bottom of its rectangle, hence one less
        // each way.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void EffectButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (isEnabled())
        fadeTo(1);
}

void EffectButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    fadeTo(0);
}

void EffectButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The pointer may still be over the button, so no leave event need come to fade it back.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        fadeTo(0);
}

void EffectButton::fadeTo(qreal target) {
    m_fade->stop();
    // qFuzzyCompare compares relative to the values and fails against 0, so both are shifted by 1.
    if (qFuzzyCompare(m_blend + 1, target + 1))
        return;
    m_fade->setStartValue(m_blend);
    m_fade->setEndValue(target);
    // A fade reversed half-way takes only the time of the way back.
    m_fade->setDuration(qMax(1, int(m_interval * qAbs(target - m_blend))));
    m_fade->start();
}

void EffectButton::ensureFaces() const {
    // m_facesSize starts as an invalid size, so the first call on a widget draws.
    if (m_facesSize == size())
        return;
    m_facesSize = size();
    const qreal dpr = devicePixelRatioF();
    if (!m_ownLeave)
        m_leave = drawFace(size(), text(), FaceKind::Leave, dpr);
    if (!m_ownEnter)
        m_enter = drawFace(size(), text(), FaceKind::Enter, dpr);
}

QPixmap EffectButton::leaveImage() const {
    ensureFaces();
    return m_leave;
}

QPixmap EffectButton::enterImage() const {
    ensureFaces();
    return m_enter;
}

} // namespace platform
