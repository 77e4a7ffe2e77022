#include "bench/picklist.h"

#include <QKeyEvent>
#include <QLineEdit>

// The edit part: while it handles a key or the loss of focus, whatever the list reports as
// activated came from typed text, not from a pick.
class EditPart : public QLineEdit {
public:
    explicit EditPart(PickList* list)
        : QLineEdit(list)
        , m_list(list) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool outer = m_list->m_typing;
        m_list->m_typing = true;
        QLineEdit::keyPressEvent(event);
        m_list->m_typing = outer;
    }
    void focusOutEvent(QFocusEvent* event) override {
        const bool outer = m_list->m_typing;
        m_list->m_typing = true;
        QLineEdit::focusOutEvent(event);
        m_list->m_typing = outer;
    }

private:
    PickList* m_list;
};

PickList::PickList(const QStringList& items, QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new EditPart(this));
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(items.size());
    addItems(items);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_typing)
            Q_EMIT picked();
    });
}

void PickList::setText(const QString& text) {
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
}
