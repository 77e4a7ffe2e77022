/*
 * Lets the user choose a remote or a local loopback and confirm the local one. The constructor
 * prepares only the empty dialog; the controls are built at the first showing or when the bench
 * opens it. Selecting an option loads its picture and then shows or hides the confirm button,
 * whose own hidden state is the one record of the choice. Confirming closes the dialog first and
 * then signals the bench.
 */
#include "bench/loopbackdialog.h"

#include "platform/effectbutton.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/paths.h"
#include "platform/windows.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>

using platform::EffectButton;
using platform::guarded;

namespace {

QPixmap loadScheme(const QString& path) {
    QImageReader reader(path);
    // The format is taken from the file's bytes, so a picture whose content does not match its
    // .jpg name can still load.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // A missing or unreadable file gives a null image; passed on, it would just blank the label
    // without a word.
    if (image.isNull())
        platform::throwPictureError(path);
    return QPixmap::fromImage(image);
}

} // namespace

LoopbackDialog::LoopbackDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LoopbackDialog"));
    setWindowTitle(QStringLiteral("Конфигурация 1Е1"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xd8, 0xf2, 0xd0));
    setPalette(palette);
    setAutoFillBackground(true);
    // The 520 x 209 window, less its frame.
    setFixedSize(512, 175);
    move(200, 200);
}

// Showing by any of Qt's ways comes through here, so this one hook is enough to have the controls
// ready before the first paint. Hiding builds nothing.
void LoopbackDialog::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void LoopbackDialog::ensureBuilt() {
    // The confirm button doubles as the sign that the controls exist; a second build would lay
    // duplicates over them.
    if (m_confirm)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    m_remote = new QRadioButton(QStringLiteral("Удаленный Ioopback"), this);
    m_remote->setObjectName(QStringLiteral("RemoteLoopback"));
    m_remote->setGeometry(16, 28, 200, 28);
    m_local = new QRadioButton(QStringLiteral("Локальный loopback"), this);
    m_local->setObjectName(QStringLiteral("LocalLoopback"));
    m_local->setGeometry(16, 68, 200, 28);
    for (QRadioButton* option : {m_remote, m_local})
        option->setFont(font);

    // A frame around the picture area shows where the scheme will be while it is empty.
    auto* frame = new QFrame(this);
    frame->setGeometry(221, 10, 283, 155);
    frame->setFrameShape(QFrame::Box);
    QPalette line = frame->palette();
    line.setColor(QPalette::WindowText, QColor(0x8c, 0xb4, 0x84));
    frame->setPalette(line);
    m_scheme = new QLabel(this);
    m_scheme->setObjectName(QStringLiteral("Scheme"));
    m_scheme->setAccessibleName(QStringLiteral("Схема шлейфа"));
    // One pixel inside the frame on each side: 221 + 1 = 222 and 283 - 2 = 281.
    m_scheme->setGeometry(222, 11, 281, 153);
    m_scheme->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_confirm = new EffectButton(QStringLiteral("Применить"), this);
    m_confirm->setObjectName(QStringLiteral("ConfirmButton"));
    m_confirm->setGeometry(56, 120, 89, 33);
    // Without an explicit hide the button would appear along with the dialog's other children, and
    // loopbackLocal would report a choice nobody made.
    m_confirm->hide();

    // An option acts when it becomes selected; choosing the selected one again does not.
    connect(m_remote, &QRadioButton::toggled, this, guarded([this](bool on) {
                // Selecting one option also toggles the other with false; acting on that too would
                // load the wrong picture and upset the button's state.
                if (on)
                    choose("\\Рисунки\\S2.jpg", false);
            }));
    connect(m_local, &QRadioButton::toggled, this, guarded([this](bool on) {
                if (on)
                    choose("\\Рисунки\\S1.jpg", true);
            }));
    connect(m_confirm, &EffectButton::clicked, this, guarded([this] { confirm(); }));
}

// Before the controls are built there is no button, and the answer is false.
bool LoopbackDialog::loopbackLocal() const {
    // isVisible() would be false for every control of a closed dialog.
    return m_confirm && !m_confirm->isHidden();
}

void LoopbackDialog::openFromBench(QWidget* bench) {
    ensureBuilt();
    // Hiding the button withdraws the earlier choice, so loopbackLocal turns false at once.
    m_confirm->hide();
    platform::showOver(this, bench);
}

void LoopbackDialog::choose(const char* scheme, bool local) {
    // A scheme that cannot be shown stops here: the loopback stays as it was.
    m_scheme->setPixmap(loadScheme(platform::workingPath(QString::fromUtf8(scheme))));
    m_confirm->setVisible(local);
}

void LoopbackDialog::confirm() {
    // Closing hides the dialog but not the button itself, so loopbackLocal still answers true to
    // whoever receives the signal.
    close();
    Q_EMIT localLoopbackConfirmed();
}
