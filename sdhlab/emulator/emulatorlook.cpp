#include "emulator/emulatorlook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace emulator {

namespace {

class DesignedRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

} // namespace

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
    list->setItemDelegate(new DesignedRows(list));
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
