#include "platform/storedpicture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPaintEvent>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zlib.h>

namespace platform {

namespace {

// Reads a decimal header field of a PPM after any blanks and comments; -1 when there is none.
int headerNumber(const uchar* bytes, qsizetype size, qsizetype& at) {
    while (at < size) {
        if (bytes[at] == '#') {
            while (at < size && bytes[at] != '\n')
                ++at;
        } else if (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\n' ||
                   bytes[at] == '\r') {
            ++at;
        } else {
            break;
        }
    }
    qint64 value = -1;
    while (at < size && bytes[at] >= '0' && bytes[at] <= '9' && value < 100000) {
        value = (value < 0 ? 0 : value * 10) + (bytes[at] - '0');
        ++at;
    }
    return value > 0 && value < 100000 ? int(value) : -1;
}

// The size of a binary PPM of 8-bit channels and where its pixels begin; -1 for anything else.
qsizetype ppmHeader(const uchar* bytes, qsizetype size, QSize& picture) {
    if (!bytes || size < 2 || bytes[0] != 'P' || bytes[1] != '6')
        return -1;
    qsizetype at = 2;
    const int width = headerNumber(bytes, size, at);
    const int height = headerNumber(bytes, size, at);
    const int maxValue = headerNumber(bytes, size, at);
    // One blank ends the header; the pixels follow, three bytes each, row after row.
    if (width < 0 || height < 0 || maxValue != 255 || at >= size)
        return -1;
    picture = QSize(width, height);
    return at + 1;
}

// A zlib stream as rcc stores it (the unpacked length in four bytes, then the stream), read
// piece by piece.
class Unpacker {
public:
    Unpacker(const uchar* data, qsizetype size) {
        if (size <= 4)
            return;
        m_stream.next_in = const_cast<Bytef*>(data + 4);
        m_stream.avail_in = uInt(size - 4);
        m_ok = inflateInit(&m_stream) == Z_OK;
    }
    ~Unpacker() {
        if (m_ok)
            inflateEnd(&m_stream);
    }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // The next `size` bytes; false when the stream ends before them or is damaged.
    bool read(uchar* out, qsizetype size) {
        if (!m_ok)
            return false;
        m_stream.next_out = out;
        m_stream.avail_out = uInt(size);
        while (m_stream.avail_out > 0) {
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END && m_stream.avail_out == 0)
                break;
            if (result != Z_OK) {
                m_ok = false;
                return false;
            }
        }
        return true;
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

} // namespace

QImage StoredPicture::fromPpm(const uchar* bytes, qsizetype size) {
    QSize picture;
    const qsizetype at = ppmHeader(bytes, size, picture);
    const qsizetype stride = qsizetype(picture.width()) * 3;
    if (at < 0 || size - at < stride * picture.height())
        return {};
    return QImage(bytes + at, picture.width(), picture.height(), stride, QImage::Format_RGB888);
}

StoredPicture::StoredPicture(const QString& path, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        m_image = fromPpm(resource.data(), resource.size());
        return;
    }
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::ZlibCompression) {
        // Only the header now; the pixels are unpacked a band at a time as they are drawn.
        uchar head[64];
        const qsizetype length = qMin(qsizetype(sizeof head), resource.uncompressedSize());
        Unpacker unpacker(resource.data(), resource.size());
        const qsizetype at = unpacker.read(head, length) ? ppmHeader(head, length, m_size) : -1;
        if (at >= 0 &&
            resource.uncompressedSize() - at >= qsizetype(m_size.width()) * 3 * m_size.height()) {
            m_packed = resource.data();
            m_packedSize = resource.size();
            m_pixelsAt = at;
        }
        return;
    }
    if (resource.isValid()) {
        m_bytes = resource.uncompressedData();
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
    }
    m_image = fromPpm(reinterpret_cast<const uchar*>(m_bytes.constData()), m_bytes.size());
}

const QImage& StoredPicture::image() const {
    if (m_packed && m_image.isNull()) {
        m_bytes = qUncompress(m_packed, int(m_packedSize));
        m_image = fromPpm(reinterpret_cast<const uchar*>(m_bytes.constData()), m_bytes.size());
    }
    return m_image;
}

void StoredPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_packed) {
        paintPacked(painter, event->rect());
        return;
    }
    if (m_image.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    if (m_image.size() == size()) {
        painter.drawImage(event->rect().topLeft(), m_image, event->rect());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image);
}

QPixmap storedPng(const QString& path) {
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The stored rows a band at a time, each band with a margin of the rows that the smooth
// stretch samples beyond it and clipped to the rows of the window it alone covers, so that
// the whole is drawn as one stretched picture would be.
void StoredPicture::paintPacked(QPainter& painter, const QRect& dirty) {
    constexpr int Band = 32;
    const int rows = m_size.height();
    // A picture stored at the size it is shown is copied row for row: no stretch, no margin.
    const bool asStored = m_size == size();
    const qreal scale = qreal(height()) / rows;
    const int margin = asStored ? 0 : 2 + int(std::ceil(1 / scale));
    const qsizetype stride = qsizetype(m_size.width()) * 3;
    QByteArray buffer(stride * (Band + 2 * margin), Qt::Uninitialized);
    auto* pixels = reinterpret_cast<uchar*>(buffer.data());

    Unpacker unpacker(m_packed, m_packedSize);
    QByteArray header(m_pixelsAt, Qt::Uninitialized);
    bool ok = unpacker.read(reinterpret_cast<uchar*>(header.data()), m_pixelsAt);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !asStored);
    int held = 0; // rows [held, read) are in the buffer
    int read = 0;
    int covered = 0; // window rows drawn so far
    for (int first = 0; ok && first < rows; first += Band) {
        const int last = std::min(first + Band, rows);
        const int from = std::max(0, first - margin);
        const int to = std::min(rows, last + margin);
        const int top = covered;
        const int bottom = last == rows ? height() : int(std::floor(last * scale));
        covered = bottom;
        if (top > dirty.bottom())
            break;
        // Keep the rows this band shares with the last one, then unpack the rest.
        std::memmove(pixels, pixels + (from - held) * stride, size_t((read - from) * stride));
        held = from;
        ok = unpacker.read(pixels + (read - held) * stride, (to - read) * stride);
        read = to;
        if (!ok || bottom <= top || bottom <= dirty.top())
            continue;
        const QImage band(pixels, m_size.width(), to - from, stride, QImage::Format_RGB888);
        if (asStored) {
            painter.drawImage(QPoint(0, from), band);
            continue;
        }
        painter.setClipRect(QRect(0, top, width(), bottom - top));
        painter.drawImage(QRectF(0, from * scale, width(), (to - from) * scale), band);
    }
    if (!ok) {
        painter.setClipRect(QRect(0, covered, width(), height() - covered));
        painter.fillRect(dirty, palette().window());
    }
}

} // namespace platform
