#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace platform {

// A picture stored with its window, stretched to fit the control's bounds. It is kept as
// raw pixels (a binary PPM), compiled in either unpacked, and then shown from where it lies
// with no copy, or packed with zlib, and then unpacked a band of rows at a time as it is
// drawn: no decoder runs, and a large photograph costs a window little more than its packed
// bytes.
class StoredPicture : public QWidget {
    Q_OBJECT
public:
    // `path`: a resource (":/...") or a file. A source that is not a binary PPM of 8-bit
    // channels leaves the picture empty.
    explicit StoredPicture(const QString& path, QWidget* parent = nullptr);

    // The stored picture at its stored size; null when the source could not be read.
    const QImage& image() const;

    // The pixels of a binary PPM ("P6", maxval 255), over `bytes` without a copy: the image
    // is valid only while `bytes` lives. Null for anything else, or for too few bytes.
    static QImage fromPpm(const uchar* bytes, qsizetype size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPacked(QPainter& painter, const QRect& dirty);

    mutable QByteArray m_bytes; // when the pixels could not be used where they lie
    mutable QImage m_image;
    // A resource packed with zlib, drawn from where it lies without unpacking it whole.
    const uchar* m_packed = nullptr;
    qsizetype m_packedSize = 0;
    qsizetype m_pixelsAt = 0;
    QSize m_size;
};

// A PNG picture (a resource or a file) read by the built-in decoder alone: a reader left to
// guess the format first asks every picture plug-in, loading them all. Null when unreadable.
QPixmap storedPng(const QString& path);

} // namespace platform
