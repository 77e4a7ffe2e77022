#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QVariantAnimation;

namespace platform {

// Picture button: shows LeaveImage, and cross-fades to EnterImage while the pointer is
// over it and back when it leaves. Until pictures are given, both faces are drawn from
// the button's words at its size.
class EffectButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit EffectButton(const QString& words, QWidget* parent = nullptr);

    QString words() const { return text(); }

    // Blend steps of one fade. A step lasts a millisecond, so the designed 200 and 300
    // steps are a quick fade on any desktop.
    int interval() const { return m_interval; }
    void setInterval(int steps);

    QPixmap leaveImage() const;
    QPixmap enterImage() const;
    void setLeaveImage(const QPixmap& picture);
    void setEnterImage(const QPixmap& picture);

    // Loads EnterImage from a picture file; raises platform::Error naming the file when
    // it cannot be read.
    void loadEnterImage(const QString& path);

    // 0 shows LeaveImage, 1 EnterImage; between, the fade in progress.
    qreal blend() const { return m_blend; }

    enum class FaceKind { Leave, Enter };
    // The drawn face: a rounded (square buttons: round) plate carrying the words.
    static QPixmap drawFace(const QSize& size, const QString& words, FaceKind kind,
                            qreal devicePixelRatio = 1.0);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fadeTo(qreal target);
    // Drawn faces follow the button's size; they are drawn when first needed.
    void ensureFaces() const;

    int m_interval = 300;
    qreal m_blend = 0;
    mutable QPixmap m_leave;
    mutable QPixmap m_enter;
    mutable QSize m_facesSize;
    bool m_ownLeave = false; // a picture was given; the drawn face no longer applies
    bool m_ownEnter = false;
    QVariantAnimation* m_fade;
};

} // namespace platform
