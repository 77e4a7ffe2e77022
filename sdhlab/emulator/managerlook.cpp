#include "emulator/managerlook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

namespace emulator {

namespace {

// Rows that show which one has the keyboard: the current row of a focused list is framed,
// whatever the style does with focus, so that a student who walks the list by keys sees
// where the next Space or arrow acts. Rows of `height` pixels when it is given.
class FocusedRows : public QStyledItemDelegate {
public:
    FocusedRows(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return m_height > 0 ? QSize(hint.width(), m_height) : hint;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (option.state & QStyle::State_HasFocus) {
            const bool selected = option.state & QStyle::State_Selected;
            emulator::drawFocusFrame(
                painter, option.rect,
                option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        }
    }

private:
    int m_height;
};

// A list that takes the keyboard with no current row makes its first row current, without
// choosing it, so that the frame has a row to show.
class FirstRowOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            if (auto* list = qobject_cast<QAbstractItemView*>(watched))
                if (list->model() && !list->currentIndex().isValid() &&
                    list->model()->rowCount() > 0 && list->selectionModel())
                    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                            QItemSelectionModel::NoUpdate);
        return false;
    }
};

} // namespace

void drawFocusFrame(QPainter* painter, const QRect& place, const QColor& colour) {
    painter->save();
    painter->setPen(QPen(colour, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(place.adjusted(0, 0, -1, -1));
    painter->restore();
}

void showFocusedRow(QAbstractItemView* list, int rowHeight) {
    list->setItemDelegate(new FocusedRows(rowHeight, list));
    list->installEventFilter(new FirstRowOnFocus(list));
}

QFont fitted(QFont base, const QStringList& texts, int room) {
    auto widest = [&texts](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // Hinting keeps the width from shrinking in proportion: step down from the first guess.
    const int width = widest(base);
    for (int stretch = std::min(100, 100 * room / std::max(1, width));
         width > room && stretch >= 60; --stretch) {
        base.setStretch(stretch);
        if (widest(base) <= room)
            break;
    }
    return base;
}

void useDesignedRows(QAbstractItemView* list) {
    showFocusedRow(list, 13);
}

QListWidget* choiceList(const char* name, const QStringList& items, const QRect& place,
                        QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    useDesignedRows(list);
    list->setGeometry(place);
    return list;
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

QPushButton* dialogButton(const char* name, const QString& caption, const QPoint& place,
                          QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter presses no button: none is the default.
    button->setAutoDefault(false);
    button->setGeometry(QRect(place, QSize(75, 25)));
    return button;
}

} // namespace emulator
