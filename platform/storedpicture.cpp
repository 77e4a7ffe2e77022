#include "platform/storedpicture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPaintEvent>
#include <QResource>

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

} // namespace

QImage StoredPicture::fromPpm(const uchar* bytes, qsizetype size) {
    if (!bytes || size < 2 || bytes[0] != 'P' || bytes[1] != '6')
        return {};
    qsizetype at = 2;
    const int width = headerNumber(bytes, size, at);
    const int height = headerNumber(bytes, size, at);
    const int maxValue = headerNumber(bytes, size, at);
    // One blank ends the header; the pixels follow, three bytes each, row after row.
    if (width < 0 || height < 0 || maxValue != 255 || at >= size)
        return {};
    ++at;
    const qsizetype stride = qsizetype(width) * 3;
    if (size - at < stride * height)
        return {};
    return QImage(bytes + at, width, height, stride, QImage::Format_RGB888);
}

StoredPicture::StoredPicture(const QString& path, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        m_image = fromPpm(resource.data(), resource.size());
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

void StoredPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(event->rect(), palette().window());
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

} // namespace platform
