// svgrender SOURCE.svg OUTPUT.{jpg,bmp,png,ppm} [WIDTHxHEIGHT]
// Draws the picture at the size its <svg> element declares, on white, so that the
// programs find their pictures at the designed sizes without any binary in the sources.
// With a size, the picture so drawn is then stretched smoothly to that size: the size a
// window shows it at, which then draws it without scaling at every paint.
#include <cstdio>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: svgrender SOURCE.svg OUTPUT.{jpg,bmp,png,ppm} [WIDTHxHEIGHT]\n");
        return 2;
    }
    // Text in the pictures needs the font machinery, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: %s is not a valid SVG picture\n", argv[1]);
        return 1;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        std::fprintf(stderr, "svgrender: %s declares no width and height\n", argv[1]);
        return 1;
    }
    const bool opaque = !output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    if (argc == 4) {
        const QList<QByteArray> shown = QByteArray(argv[3]).split('x');
        const QSize stretched =
            shown.size() == 2 ? QSize(shown[0].toInt(), shown[1].toInt()) : QSize();
        if (stretched.isEmpty()) {
            std::fprintf(stderr, "svgrender: %s is not a size WIDTHxHEIGHT\n", argv[3]);
            return 1;
        }
        image = image.scaled(stretched, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QDir().mkpath(QFileInfo(output).absolutePath());
    // For JPEG the quality; for PNG Qt reads it as the inverse of the compression, and the
    // default compresses well (these pictures are compiled into the programs).
    if (!image.save(output, nullptr, opaque ? 92 : -1)) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
