#pragma once

#include <QColor>
#include <QLabel>

namespace platform {

// A label whose letters glow: the bench's instruction line, headings and "Готово" marks.
class GlowLabel : public QLabel {
    Q_OBJECT
public:
    explicit GlowLabel(const QString& text, QWidget* parent = nullptr,
                       const QColor& glow = QColor(0xf0, 0xa0, 0x20));

    QColor glowColour() const { return m_glow; }

private:
    QColor m_glow;
};

// A plain bold label (titles, question texts): transparent, words as given.
QLabel* boldLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent);

// Shrinks a word-wrapped label's font from its designed size until its text fits the
// label's box: designed sizes assume a narrower face than this system may have.
void fitText(QLabel* label);

} // namespace platform
