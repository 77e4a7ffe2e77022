/*
 * Lets the student pick a pair of levels and tells right from wrong at once. The first showing
 * builds four radio buttons; one that becomes selected passes its index to the check, which either
 * shows a message and leaves the dialog open, or closes it and emits the signal.
 */
#include "bench/vfleveldialog.h"

#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"

#include <QGroupBox>
#include <QRadioButton>

using platform::guarded;

namespace {

const std::array<const char*, 4> Options{
    "+4,3 дБ на прием и -13 дБ на передачу",
    "0 дБ на прием и 0 дБ на передачу",
    "0 дБ на прием и -6 дБ на передачу",
    "-13 дБ на прием и +4,3 дБ на передачу",
};
// Counted from 0: index 3 is the last pair, the button named Option4.
constexpr size_t RightOption = 3;

} // namespace

VfLevelDialog::VfLevelDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("VfLevelDialog"));
    setWindowTitle(QStringLiteral("Конфигурация ТЧ"));
    // The 334 x 212 window, less its frame.
    setFixedSize(326, 178);
    move(200, 200);
}

void VfLevelDialog::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void VfLevelDialog::ensureBuilt() {
    // The first slot doubles as the built flag, so later showings keep the buttons and the
    // selection.
    if (m_options[0])
        return;

    auto* group = new QGroupBox(QStringLiteral("Уровни"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    group->setFont(font);
    group->setGeometry(12, 10, 302, 156);

    for (size_t i = 0; i < Options.size(); ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(Options[i]), group);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(16, 28 + 30 * int(i), 278, 24);
        m_options[i] = option;
        // toggled also reports the button losing its selection: going from index 0 to 3 sends off
        // for 0 and on for 3, and just the second may count.
        connect(option, &QRadioButton::toggled, this, guarded([this, i](bool on) {
                    if (on)
                        choose(i);
                }));
    }
}

void VfLevelDialog::openFromBench(QWidget* bench) {
    platform::showOver(this, bench);
}

void VfLevelDialog::choose(size_t option) {
    if (option != RightOption) {
        platform::showMessage(QStringLiteral("Уровень выбран не верно"));
        return;
    }
    close();
    Q_EMIT rightLevelsChosen();
}
