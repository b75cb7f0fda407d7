// Paints the machine dialog's schema picture and writes it as XPM source to the file given as
// the only argument, with the C array named machineSchemaXpm. Runs without a display
// (offscreen platform).
#include "Palette.h"
#include "SchemaPanels.h"
#include "SchemaStyle.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Enough tones for the antialiased edges and text; the source stays near 90 kB.
constexpr int kColours = 64;

// The four panels, machine and chain above, front and side below, split by thin lines.
QImage paintSchema()
{
    using namespace schemapanels;
    QImage image(schemastyle::kWidth, schemastyle::kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPointF right(kPanelWidth + 1, 0);
    const QPointF down(0, kPanelHeight);
    struct Panel
    {
        QPointF origin;
        void (*paint)(QPainter&);
    };
    const Panel panels[] = {{QPointF(0, 0), paintMachineView},
                            {right, paintChain},
                            {down, paintFront},
                            {right + down, paintSide}};
    for (const Panel& panel : panels) {
        p.save();
        p.translate(panel.origin);
        p.setClipRect(QRectF(0, 0, kPanelWidth, kPanelHeight));
        panel.paint(p);
        p.restore();
    }

    p.setPen(schemastyle::pen(QColor(0xb8, 0xbe, 0xc6), 1.0));
    p.drawLine(QPointF(kPanelWidth + 0.5, 4), QPointF(kPanelWidth + 0.5, schemastyle::kHeight - 4));
    p.drawLine(QPointF(4, kPanelHeight - 0.5),
               QPointF(schemastyle::kWidth - 4, kPanelHeight - 0.5));
    return image;
}

// The XPM text of the image, its array named `name` and kept constant.
QByteArray xpmSource(const QImage& image, const char* name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "XPM"))
        return {};
    QString text = QString::fromLatin1(buffer.data());
    text.replace(
        QRegularExpression(QStringLiteral("static (const )?char\\s*\\*\\s*(const\\s*)?\\w+\\[\\]")),
        QStringLiteral("static const char* const %1[]").arg(QLatin1String(name)));
    return text.toLatin1();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirelo-schema-painter OUTPUT_FILE\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QByteArray source =
        xpmSource(withFewColours(paintSchema(), kColours), "machineSchemaXpm");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (source.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(source) != source.size()) {
        std::fprintf(stderr, "mirelo-schema-painter: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
