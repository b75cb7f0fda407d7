// The toolbar images load, have the toolbar size, are neither blank nor solid squares and
// differ from one another; the built-in file images have their sizes.
#include "FileIcons.h"
#include "TestData.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

using namespace testdata;

namespace {

// Base names of the XPM files under the data's icons directory; an icon is checked only if it is
// listed here. Each picture is loaded, measured and then compared with all those before it through
// a map kept across the loop. The built-in images come from functions instead and are checked for
// size alone.
const char* const kIconNames[] = {
    "zoomall",
    "zoomprog",
    "pan",
    "front",
    "top",
    "left",
    "back",
    "right",
    "bottom",
    "rotate",
    "reset",
    "color",
    "shading",
    "wireframe",
    "hlroff",
    "hlron",
    "vertices",
    "edges",
    "faces",
    "neutral",
    "animStop",
    "animPlayForward",
    "animPlayReverse",
    "animStepForward",
    "animStepReverse",
    "animFirst",
    "animLast",
};

} // namespace

TEST(ImageFiles, ToolbarImagesAreDistinctAndDrawnOnClear)
{
    // Keyed by the pixels, with the name as value, so a clash can tell which earlier icon it
    // repeats.
    std::map<QByteArray, const char*> seen;
    for (const char* name : kIconNames) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString(dataFile(std::string("icons/") + name + ".xpm")));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(24, 24));
        // Partly transparent pixels count as clear. Of 24 x 24 = 576 pixels, 21 to 555 must be
        // opaque to pass both limits.
        int opaque = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                (qAlpha(image.pixel(x, y)) == 255 ? opaque : clear) += 1;
        EXPECT_GT(opaque, 20);
        EXPECT_GT(clear, 20);
        // One common format makes the bytes comparable whatever format the file loaded in. At 4
        // bytes a pixel the rows have no padding, so only pixels are compared.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char*>(argb.constBits()),
                                argb.sizeInBytes());
        const auto [it, fresh] = seen.emplace(pixels, name);
        EXPECT_TRUE(fresh) << "same picture as " << it->second;
    }
}

TEST(ImageFiles, BuiltInFileImagesHaveTheirSizes)
{
    const struct
    {
        const char* what;
        QPixmap pixmap;
        QSize size;
    } cases[] = {
        {"new", fileicons::newFileIcon(), QSize(10, 14)},
        {"open", fileicons::openFileIcon(), QSize(16, 13)},
        {"save", fileicons::saveFileIcon(), QSize(14, 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.pixmap.isNull());
        EXPECT_EQ(c.pixmap.size(), c.size);
    }
}
