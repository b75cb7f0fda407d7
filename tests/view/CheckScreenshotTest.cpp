// The window and the joint plot drawn on a real (virtual) display after a compute of the
// cylinder cap's curved face, the machine posed on the worst frame of the first finding.
#include "ElidedLabel.h"
#include "FindingsPanel.h"
#include "JointPlot.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "SampleParts.h"
#include "SceneProbe.h"

#include <QDir>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Pixels of the plot's value lines in this part of the image.
int linePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == QColor(20, 60, 160))
                ++count;
    return count;
}

} // namespace

TEST(CheckScreenshot, TheWindowAndThePlotAfterComputingTheCap)
{
    MireloApp window;
    window.resize(1000, 750);
    ASSERT_TRUE(sceneprobe::startWindow(window));
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(doc.newDocumentFromFile(samplePartFile("cylinder-cap.brep")));
    doc.slotPathOuterWire();
    doc.setOrUnsetPathFace(firstFaceOfKind(doc.part.shape, GeomAbs_Cylinder), true);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    ASSERT_FALSE(doc.check.findings.empty());

    window.command(CommandId::CheckPath)->trigger();
    window.command(CommandId::PlotJoints)->trigger();
    JointPlot* plot = window.jointPlot();
    plot->setGeometry(1010, 30, 580, 900);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
    doc.showFrameAt(doc.check.findings.front().worstPose);
    QTest::qWait(300);

    EXPECT_TRUE(window.summaryLine()->text().endsWith(checkSummary(doc.check)));
    EXPECT_TRUE(window.frameLine()->isVisible());
    EXPECT_EQ(plot->frame(), doc.currentFrame);

    const QImage screen =
        window.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QString file =
        QDir(QStringLiteral(MIRELO_SCREENSHOT_DIR)).filePath(QStringLiteral("check-windows.png"));
    EXPECT_TRUE(screen.save(file));
    std::cout << "screenshot: " << file.toStdString() << std::endl;
    EXPECT_GT(linePixels(screen, plot->frameGeometry().intersected(screen.rect())), 500);
}
