#include "emulator/managerlook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

QFont makeManagerFont() {
    QFont font;
    // The designed sizes fit an 8-point font of this width; the metric look-alikes come next.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
    font.setPixelSize(11);
    // A stand-in that runs wider is condensed until the longest list item fits the lists as
    // the designed face does; hinting keeps the width from shrinking in proportion.
    const QString longest = QStringLiteral("Equipment not specified");
    const int designed = 110;
    for (int stretch = 100; stretch >= 75; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(longest) <= designed)
            break;
    }
    return font;
}

} // namespace

void applyManagerLook(QWidget* window) {
    // Finding the face takes the font system several milliseconds: once per run.
    static const QFont font = makeManagerFont();
    window->setFont(font);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QFrame* bevel(const QRect& place, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

QLabel* placedLabel(const QString& text, QPoint place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->move(place);
    label->adjustSize();
    return label;
}

ChoiceList::ChoiceList(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ChoiceList::setChoices(const QStringList& items) {
    clear();
    addItems(items);
    setCurrentRow(-1, QItemSelectionModel::Clear);
}

QString ChoiceList::selectedText() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT clickedInList();
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    if (currentItem() != before)
        Q_EMIT clickedInList();
}
