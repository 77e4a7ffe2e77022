#include "emulator/emulatorlook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
