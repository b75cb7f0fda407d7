#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

QImage withFewColours(const QImage& painted, int count)
{
    const QImage rgb = painted.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> uses;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++uses[line[x]];
    }
    std::vector<std::pair<int, QRgb>> ranked;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        ranked.emplace_back(it.value(), it.key());
    // Most used first; ties by colour value so that the palette does not depend on hashing.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (const auto& entry : ranked) {
        if (palette.size() == count)
            break;
        palette << entry.second;
    }
    // Without dithering, the conversion gives each pixel the closest palette colour.
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}
