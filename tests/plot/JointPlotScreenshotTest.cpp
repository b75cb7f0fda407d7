// The plot window drawn on a real (virtual) display: the values' line and the travel band
// reach the screen.
#include "JointPlot.h"
#include "PlotRows.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(JointPlotScreenshot, TheWindowDrawsItsCharts)
{
    JointPlot plot;
    plot.setRows(smoothRows(500), defaultLimits());
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QTest::qWait(100);
    const QImage image = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int line = 0, band = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(20, 60, 160))
                ++line;
            else if (c.green() > c.red() + 20 && c.green() > c.blue() + 10)
                ++band;
        }
    EXPECT_GT(line, 500);
    EXPECT_GT(band, 5000);
}
