#include "emulator/schemewindow.h"

#include "emulator/emulatorconfig.h"
#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/numbers.h"
#include "platform/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using platform::guarded;

namespace {

const QColor Lavender(232, 232, 255);

// The attenuator's range, in steps of one.
constexpr int MinAttenuation = 0;
constexpr int MaxAttenuation = 30;

QLabel* label(const char* name, const QString& text, const QRect& place, const QColor& background,
              QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QLineEdit* edit(const char* name, const QString& text, QPoint place, const QString& accessible,
                QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessible);
    edit->setGeometry(QRect(place, QSize(65, 21)));
    return edit;
}

QToolButton* spinButton(const char* name, Qt::ArrowType arrow, const QRect& place,
                        const QString& accessible, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAccessibleName(accessible);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    return button;
}

} // namespace

SchemeWindow::SchemeWindow(const EmulatorConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_config(config) {
    setObjectName(QStringLiteral("SchemeWindow"));
    setWindowTitle(QStringLiteral("Структурная схема соединений в мультиплексоре"));
    setFixedSize(456, 397);
    platform::centreOnDesktop(this);
}

void SchemeWindow::setVisible(bool visible) {
    if (visible && !m_alarm)
        build();
    QDialog::setVisible(visible);
}

// Made on the first showing, picture and all: the bench starts with its start texts then,
// and a run that never reaches the scheme does not pay for it at start-up.
void SchemeWindow::build() {
    applyManagerLook(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("SchemePicture"));
    picture->setAccessibleName(windowTitle());
    picture->setGeometry(0, 0, 456, 349);

    // The connections, laid over the picture where it draws them.
    m_port1 = label("Link1Port", {}, {156, 94, 21, 13}, Lavender, this);
    m_port1->setAlignment(Qt::AlignCenter);
    m_tu12First = label("Link1Tu12", {}, {191, 95, 0, 13}, Qt::white, this);
    m_port2 = label("Link2Port", {}, {157, 202, 19, 13}, Lavender, this);
    m_port2->setAlignment(Qt::AlignCenter);
    m_tu12Second = label("Link2Tu12", {}, {190, 202, 0, 13}, Qt::white, this);
    m_direction1 = label("Link1Direction", {}, {256, 67, 11, 14}, Lavender, this);
    m_direction2 = label("Link2Direction", {}, {358, 66, 14, 13}, Lavender, this);
    m_direction2->setAlignment(Qt::AlignCenter);

    m_alarm = label("AlarmIndicator", {}, {40, 47, 49, 14}, Qt::white, this);
    m_alarm->setAlignment(Qt::AlignCenter);
    m_alarm->setAccessibleName(QStringLiteral("Аварийная сигнализация"));
    QFont alarmFont;
    alarmFont.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Arial"),
                           QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    alarmFont.setPixelSize(10);
    alarmFont.setWeight(QFont::Black);
    m_alarm->setFont(alarmFont);
    QPalette alarmPalette = m_alarm->palette();
    alarmPalette.setColor(QPalette::WindowText, Qt::red);
    m_alarm->setPalette(alarmPalette);

    // The bench panel.
    label("InputLevelLabel", QStringLiteral("ИОМ"), {20, 251, 0, 13}, Qt::white, this);
    label("AttenuationLabel", QStringLiteral("АТТ"), {22, 283, 0, 13}, Qt::white, this);
    label("OutputLevelLabel", QStringLiteral("ИОМ"), {20, 316, 0, 13}, Qt::white, this);
    m_inputLevel = edit("InputLevelEdit", QStringLiteral("-15"), {48, 248},
                        QStringLiteral("ИОМ 1, дБм"), this);
    m_attenuation =
        edit("AttenuationEdit", QStringLiteral("0"), {48, 280}, QStringLiteral("АТТ, дБ"), this);
    m_outputLevel = edit("OutputLevelEdit", QStringLiteral("-19"), {48, 312},
                         QStringLiteral("ИОМ 2, дБм"), this);
    m_attenuation->installEventFilter(this);
    QToolButton* up = spinButton("SpinUpButton", Qt::UpArrow, {113, 280, 11, 11},
                                 QStringLiteral("АТТ больше"), this);
    QToolButton* down = spinButton("SpinDownButton", Qt::DownArrow, {113, 291, 11, 10},
                                   QStringLiteral("АТТ меньше"), this);
    connect(up, &QToolButton::clicked, this, guarded([this] { spin(+1); }));
    connect(down, &QToolButton::clicked, this, guarded([this] { spin(-1); }));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setAutoDefault(false);
    ok->setGeometry(192, 364, 73, 25);
    connect(ok, &QPushButton::clicked, this, guarded([this] { accept(); }));

    picture->setPixmap(QPixmap(QStringLiteral(":/scheme/scheme.png")));
    for (QLabel* label : findChildren<QLabel*>())
        if (label->width() == 0)
            label->adjustSize();
    showLinks();
}

void SchemeWindow::openModal() {
    showLinks();
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

QString SchemeWindow::alarmText() const {
    return m_alarm ? m_alarm->text() : QString();
}

void SchemeWindow::showLinks() {
    if (!m_alarm)
        return;
    m_port1->setText(m_config.link1.port);
    m_tu12First->setText(m_config.link1.tu12);
    m_port2->setText(m_config.link2.port);
    m_tu12Second->setText(m_config.link2.tu12);
    m_direction1->setText(m_config.link1.direction);
    m_direction2->setText(m_config.link2.direction);
    // The TU-12 numbers take the width of their texts.
    m_tu12First->adjustSize();
    m_tu12Second->adjustSize();
}

// As the platform's spin control bound to an edit box: it starts from the number in the box
// when there is one, steps within its range and writes the result back.
void SchemeWindow::spin(int step) {
    bool typed = false;
    const int inBox = m_attenuation->text().trimmed().toInt(&typed);
    if (typed)
        m_position = std::clamp(inBox, MinAttenuation, MaxAttenuation);
    m_position = std::clamp(m_position + step, MinAttenuation, MaxAttenuation);
    m_attenuation->setText(QString::number(m_position));
    levelAfterAttenuator();
}

void SchemeWindow::levelAfterAttenuator() {
    const int input = platform::toInt(m_inputLevel->text());
    const int attenuation = platform::toInt(m_attenuation->text());
    // Worked out wide: a level beyond what the output box holds is refused as a number
    // that is no integer, like any other.
    const int output = platform::toInt(QString::number(qint64(input) - 4 - attenuation));
    m_outputLevel->setText(QString::number(output));
    // The test set sees bit errors near its sensitivity and loses the signal just below it;
    // further down it keeps the alarm it had.
    if (output >= -42 && output <= -41)
        m_alarm->setText(QStringLiteral("BIT"));
    if (output == -43)
        m_alarm->setText(QStringLiteral("AIS"));
    if (output >= -40)
        m_alarm->clear();
}

// The arrow keys in the attenuator's box step it, as the spin control's own keys do.
bool SchemeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_attenuation && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            auto step = [this, key] { spin(key == Qt::Key_Up ? +1 : -1); };
            platform::runGuarded(step);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
