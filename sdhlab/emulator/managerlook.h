#pragma once

#include <QListWidget>

class QFrame;
class QLabel;
class QRadioButton;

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
