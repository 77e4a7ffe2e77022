/*
 * Shows a picture stretched over a window and keeps it sized to the window's outer frame. Resize
 * and move events both lead to followFrame, and the image is loaded on showing.
 */
#include "shell/appearancewindow.h"

#include "platform/windows.h"

#include <QLabel>

AppearanceWindow::AppearanceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("AppearanceWindow"));
    setWindowTitle(QStringLiteral("Внешний вид мультиплексора"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    // The label has to exist before any resize or move event arrives, as followFrame uses it
    // unchecked.
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setScaledContents(true);
    m_picture->setGeometry(0, 0, 401, 217);

    resize(402, 220);
    move(444, 68);
}

void AppearanceWindow::showAppearance(QWidget* modal) {
    platform::showOver(this, modal);
}

void AppearanceWindow::showEvent(QShowEvent* event) {
    // Loaded when first wanted: the window may never be opened in a run.
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(QPixmap(QStringLiteral(":/lab/subrack.png")));
    QWidget::showEvent(event);
}

void AppearanceWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followFrame();
}

void AppearanceWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followFrame();
}

void AppearanceWindow::followFrame() {
    // The outer frame is measured, not the client area: a frame of 410 by 250 gives a picture of
    // 410 by 230. The lower bound keeps a frame shorter than 20 pixels from yielding a negative
    // height.
    const QSize outer = frameGeometry().size();
    m_picture->resize(outer.width(), std::max(0, outer.height() - 20));
}
