#pragma once

#include <QFont>
#include <QListWidget>
#include <QStringList>

class QAbstractItemView;
class QColor;
class QFrame;
class QLabel;
class QPainter;
class QPoint;
class QPushButton;
class QRect;
class QWidget;

// The element manager's look and the small controls its windows are built of: the font and
// colours, faces narrowed to fit, list rows and lists, placed labels and buttons.

// The element manager's windows: a small sans-serif font on the button-face colour. The
// windows apply it, and make their controls, when first shown: finding the font is the
// costly part of a start-up that would not show them.
void applyManagerLook(QWidget* window);

// A lowered bevel drawn behind the controls placed over it.
QFrame* bevel(const QRect& place, QWidget* parent);

// A plain label at its place, sized to its text.
QLabel* placedLabel(const QString& text, QPoint place, QWidget* parent);

// A list box whose every click counts, also one below the last item, and every change of
// the current item by the keyboard: the windows act on each such click.
class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // Empties the list and fills it with `items`, none selected.
    void setChoices(const QStringList& items);
    // The selected item's text; empty when none is selected.
    QString selectedText() const;

Q_SIGNALS:
    void clickedInList();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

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
