#pragma once

#include <QFont>
#include <QStringList>

class QAbstractItemView;
class QColor;
class QPainter;
class QDialog;
class QListWidget;
class QPoint;
class QPushButton;
class QRect;
class QWidget;

// What the emulator's windows share besides their look (managerlook.h): faces narrowed to
// fit, list rows and buttons.
namespace emulator {

// `base` narrowed, when it must be, until every one of `texts` fits in `room` pixels. The
// faces that stand in for the designed one run wider, and the windows keep their designed
// sizes.
QFont fitted(QFont base, const QStringList& texts, int room);

// The current row of `list` framed while the list has the keyboard, and a row made current
// (not chosen) when it takes the keyboard without one; rows `rowHeight` pixels high when given.
void showFocusedRow(QAbstractItemView* list, int rowHeight = 0);

// The dotted frame of a control or row that has the keyboard.
void drawFocusFrame(QPainter* painter, const QRect& place, const QColor& colour);

// Rows of the designed list height (13 pixels, as the designed face has), so that a list
// shows as many items as it was drawn for; the focused row framed, as showFocusedRow does.
void useDesignedRows(QAbstractItemView* list);

// A list of fixed items with the designed rows.
QListWidget* choiceList(const char* name, const QStringList& items, const QRect& place,
                        QWidget* parent);

// The row of the selected item; -1 when none is selected.
int selectedRow(const QListWidget* list);

// A button of 75 x 25 at `place`.
QPushButton* dialogButton(const char* name, const QString& caption, const QPoint& place,
                          QWidget* parent);

} // namespace emulator
