// Paints every toolbar image and saves it as NAME.xpm in the directory given as the only
// argument. Runs without a display (offscreen platform).
#include "IconCatalogue.h"
#include "IconStyle.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// XPM keeps a pixel either opaque or transparent: a pixel at least half covered becomes
// opaque, its antialiased edge blended into a light toolbar grey; the rest becomes clear.
QImage flattenAlpha(const QImage& painted)
{
    QImage out = painted.convertToFormat(QImage::Format_ARGB32);
    const QColor toolbar(0xef, 0xef, 0xef);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            const double a = c.alphaF();
            if (a < 0.5) {
                out.setPixelColor(x, y, Qt::transparent);
                continue;
            }
            out.setPixelColor(x, y,
                              QColor::fromRgbF(c.redF() * a + toolbar.redF() * (1 - a),
                                               c.greenF() * a + toolbar.greenF() * (1 - a),
                                               c.blueF() * a + toolbar.blueF() * (1 - a)));
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirelo-icon-painter OUTPUT_DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "mirelo-icon-painter: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const IconEntry& entry : iconCatalogue()) {
        QImage image(iconstyle::kSize, iconstyle::kSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            entry.paint(painter);
        }
        const QString path = dir.filePath(QString::fromLatin1(entry.name) + ".xpm");
        if (!flattenAlpha(image).save(path, "XPM")) {
            std::fprintf(stderr, "mirelo-icon-painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
    return 0;
}
