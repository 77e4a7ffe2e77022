#pragma once

#include <QComboBox>

// A drop-down list with an edit part, as the bench's settings use it. Picking an item with
// the mouse or the arrow keys is reported by `picked`; the edit part only holds text: it
// completes nothing, adds no item, and Enter or leaving it picks nothing, even when the
// typed text is one of the items (a plain editable QComboBox would report that as a pick).
class PickList : public QComboBox {
    Q_OBJECT
public:
    PickList(const QStringList& items, QWidget* parent = nullptr);

    // The text of the edit part, typed or picked.
    QString text() const { return currentText(); }
    // Shows `text` in the edit part; the item of that text becomes the current one, and
    // any other text leaves no item current, so the arrow keys start again from the top.
    void setText(const QString& text);

Q_SIGNALS:
    void picked();

private:
    friend class EditPart;
    bool m_typing = false;
};
