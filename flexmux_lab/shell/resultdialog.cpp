/*
 * Shows the score of a finished test run and lets the student save it. Two views share one window:
 * the result lines with the file and menu buttons, and a yes/no question that takes their place.
 * showResults fills the lines and opens the dialog; the file button leads to the question, and its
 * answer leads either back or through ResultsFile to the disk. Leaving by the menu button closes
 * the dialog and then tells the course through signals. Visibility of the controls is the state
 * that the handlers, activation and hideEvent share.
 */
#include "shell/resultdialog.h"

#include "finaltest/questiondraw.h"
#include "platform/activation.h"
#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <QHideEvent>
#include <QLabel>
#include <QLoggingCategory>

using platform::EffectButton;
using platform::guarded;

namespace {

Q_LOGGING_CATEGORY(resultsLog, "flexmux.results")

const QString ConfirmationText = QStringLiteral(
    "   Записать результаты в файл можно только один раз. \r\nВы уверенны что результаты  "
    "теста вас удовлетворяют?");

// Tells the student that the results are in Test.txt, that an existing Test.exe was left
// unchanged, and that both files go to the teacher before another registration.
const QString BothFilesKept =
    QStringLiteral("Результаты записаны в файл Test.txt: файл Test.exe уже есть и оставлен без "
                   "изменений. Сдайте преподавателю оба файла до новой регистрации.");
// Tells the student that the results are in Test.txt, that renaming it failed, and that this file
// goes to the teacher before another registration.
const QString NotRenamed =
    QStringLiteral("Результаты записаны в файл Test.txt, но переименовать его в Test.exe не "
                   "удалось. Сдайте преподавателю Test.txt до новой регистрации.");

// All buttons share one size, so only the top left corner is given: {56, 176} covers x 56 to 144
// and y 176 to 208, inside the 227 pixel height.
EffectButton* makeButton(const char* name, const QString& words, QPoint place, QWidget* parent) {
    auto* button = new EffectButton(words, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(place, QSize(89, 33)));
    return button;
}

QLabel* resultLine(const char* name, QPoint place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font;
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Arial")});
    font.setPixelSize(19);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->move(place);
    label->resize(409, 30);
    return label;
}

} // namespace

ResultDialog::ResultDialog(StudentRecord& record, ResultsFile& results, QWidget* parent)
    : QDialog(parent)
    , m_record(record)
    , m_results(results) {
    setObjectName(QStringLiteral("ResultDialog"));
    setWindowTitle(QStringLiteral("Form8"));
    setFixedSize(441, 227);

    // Loaded when first shown: most starts of the program never reach the end of a test.
    m_background = new QLabel(this);
    // Created before the other children, so the picture lies beneath them in the stacking order.
    m_background->setObjectName(QStringLiteral("Image1"));
    m_background->setGeometry(0, 0, 441, 227);
    m_background->setScaledContents(true);

    m_rightLine = resultLine("Label1", {16, 56}, this);
    m_wrongLine = resultLine("Label2", {16, 104}, this);

    // The question covers y 40 to 72 and its buttons y 120 to 152, while the result lines cover y
    // 56 to 85 and 104 to 133. The views overlap, so one has to be hidden before the other is
    // shown.
    m_confirmation = new QLabel(ConfirmationText, this);
    m_confirmation->setObjectName(QStringLiteral("Label3DF1"));
    m_confirmation->setGeometry(8, 40, 433, 33);
    QFont font;
    font.setFamilies({QStringLiteral("Arial")});
    font.setPixelSize(13);
    font.setBold(true);
    m_confirmation->setFont(font);
    QPalette palette = m_confirmation->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    m_confirmation->setPalette(palette);

    m_toFile = makeButton("EffectButton3", QStringLiteral("В файл"), {56, 176}, this);
    m_menu = makeButton("EffectButton2", QStringLiteral("Меню"), {296, 176}, this);
    m_yes = makeButton("EffectButton1", QStringLiteral("Да"), {56, 120}, this);
    m_no = makeButton("EffectButton4", QStringLiteral("Нет"), {296, 120}, this);
    connect(m_toFile, &EffectButton::clicked, this, guarded([this] { showConfirmation(); }));
    connect(m_no, &EffectButton::clicked, this, guarded([this] { showResultsView(); }));
    connect(m_yes, &EffectButton::clicked, this, guarded([this] { writeResults(); }));
    connect(m_menu, &EffectButton::clicked, this, guarded([this] { leaveToMenu(); }));

    // The result controls are never hidden here, so the first showing starts in the results view.
    m_confirmation->hide();
    m_yes->hide();
    m_no->hide();
    platform::onActivation(this, [this] { activated(); });
}

void ResultDialog::showResults(const QString& rightLine, const QString& wrongLine) {
    // The missing picture doubles as the mark of a first showing.
    if (m_background->pixmap().isNull()) {
        m_background->setPixmap(QPixmap(QStringLiteral(":/result/resultbackground.png")));
        platform::fitText(m_confirmation); // measuring loads the font: not before it is needed
    }
    m_rightLine->setText(rightLine);
    m_wrongLine->setText(wrongLine);
    // Every showing is an activation; done before the window appears, it does not jump.
    activated();
    platform::openModal(this);
}

// Replaces the title set in the constructor before the dialog is first seen, because showResults
// calls this ahead of opening.
void ResultDialog::activated() {
    setWindowTitle(QStringLiteral("Результат"));
    move(200, 200);
    m_confirmation->hide();
    m_yes->hide();
    m_no->hide();
}

void ResultDialog::showResultsView() {
    m_rightLine->show();
    m_wrongLine->show();
    m_menu->show();
    m_toFile->show();
    m_yes->hide();
    m_no->hide();
    m_confirmation->hide();
}

void ResultDialog::showConfirmation() {
    m_rightLine->hide();
    m_wrongLine->hide();
    m_menu->hide();
    m_toFile->hide();
    m_confirmation->show();
    m_yes->show();
    m_no->show();
}

// Returns to the results view without the file button. Only showResultsView shows that button
// again, and it is reached only while the question is up, so a second write cannot be started from
// this dialog. An error thrown by appendResults skips the change of view.
void ResultDialog::writeResults() {
    const ResultsFile::RenameOutcome outcome = m_results.appendResults();
    if (!outcome.renamed) {
        // Not a success to keep quiet about: the next registration empties "Test.txt".
        qCWarning(resultsLog).noquote() << "Test.txt not renamed:" << outcome.reason;
        platform::showMessage(outcome.finalExisted ? BothFilesKept : NotRenamed);
    }
    m_rightLine->show();
    m_wrongLine->show();
    m_menu->show();
    m_toFile->hide();
    m_yes->hide();
    m_no->hide();
    m_confirmation->hide();
}

// The score is read after testLeft has been delivered, so a directly connected handler that reset
// the counter would suppress testPassed.
void ResultDialog::leaveToMenu() {
    done(QDialog::Accepted);
    Q_EMIT testLeft();
    if (m_record.testCorrect.value() == RunLength)
        Q_EMIT testPassed();
}

// isHidden tells whether the button itself was hidden; isVisible would be false for it here
// whichever view was up, since the dialog is already gone. Spontaneous events come from the window
// system, such as minimizing, and must not cancel the question.
void ResultDialog::hideEvent(QHideEvent* event) {
    // Closed by its close box while asking for the confirmation: activation only hides the
    // confirmation, so the next showing would have no lines and no buttons at all.
    if (!event->spontaneous() && !m_yes->isHidden())
        showResultsView();
    QDialog::hideEvent(event);
}
