#include "emulator/managerlook.h"

#include "emulator/emulatorlook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
    emulator::showFocusedRow(this);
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

// A key that moves to another item, or chooses the current one (Space), counts as a click.
void ChoiceList::keyPressEvent(QKeyEvent* event) {
    QListWidgetItem* before = currentItem();
    const QList<QListWidgetItem*> chosen = selectedItems();
    QListWidget::keyPressEvent(event);
    if (currentItem() != before || selectedItems() != chosen)
        Q_EMIT clickedInList();
}

// A list with the keyboard and no row to frame, empty as it is before a choice, is framed
// itself.
void ChoiceList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (hasFocus() && !currentIndex().isValid()) {
        QPainter painter(viewport());
        emulator::drawFocusFrame(&painter, viewport()->rect().adjusted(1, 1, -1, -1),
                                 palette().color(QPalette::Text));
    }
}
