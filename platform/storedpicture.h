#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

// A picture stored with its window, stretched to fit the control's bounds. It is kept as
// raw pixels (a binary PPM), compiled in without compression, and shown from where it lies
// in the program: no decoder runs and no copy is made, so a large photograph costs a window
// its pixels only, and only when they are drawn.
class StoredPicture : public QWidget {
    Q_OBJECT
public:
    // `path`: a resource (":/...") or a file. A source that is not a binary PPM of 8-bit
    // channels leaves the picture empty.
    explicit StoredPicture(const QString& path, QWidget* parent = nullptr);

    // The stored picture at its stored size; null when the source could not be read.
    const QImage& image() const { return m_image; }

    // The pixels of a binary PPM ("P6", maxval 255), over `bytes` without a copy: the image
    // is valid only while `bytes` lives. Null for anything else, or for too few bytes.
    static QImage fromPpm(const uchar* bytes, qsizetype size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray m_bytes; // when the pixels could not be used where they lie
    QImage m_image;
};

// A PNG picture (a resource or a file) read by the built-in decoder alone: a reader left to
// guess the format first asks every picture plug-in, loading them all. Null when unreadable.
QPixmap storedPng(const QString& path);

} // namespace platform
