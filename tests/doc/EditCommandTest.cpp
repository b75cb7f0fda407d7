// The commands that edit the document through a dialog, answered as a user would.
#include "DialogAnswerer.h"
#include "MachineLayout.h"
#include "MessageBoxCatcher.h"
#include "MireloDoc.h"
#include "machineDlg.h"
#include "optionDlg.h"
#include "pointDlg.h"
#include "toolDlg.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A document whose machine is ready, with no 3D view.
struct EditFixture : ::testing::Test
{
    EditFixture()
    {
        doc.machine.resetPlacements();
        for (const machinelayout::Solid& solid : machinelayout::solidsInReadingOrder(doc.machine))
            solid.object->setBasePlacement(solid.basePlacement);
        doc.initPath();
        doc.initSimulation();
        doc.computed = true;
    }
    MireloDoc doc;
};

double headHeight(const MireloDoc& doc)
{
    return doc.machine.tableZ.basePlacement.TranslationPart().Z();
}

double topOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    return box.CornerMax().Z();
}

} // namespace

TEST_F(EditFixture, OptionsAcceptedStoreTheValuesAndRecomputeTheWeights)
{
    DialogAnswerer<optionDlg> user([](optionDlg& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("rmr2Radio"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("criteria2Radio"))->click();
        DialogAnswerer<optionDlg>::type(dialog, "wftoolEdit", QStringLiteral("35"));
        DialogAnswerer<optionDlg>::type(dialog, "discretEdit", QStringLiteral("12"));
        DialogAnswerer<optionDlg>::pressOk(dialog);
    });
    doc.slotOptions();
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(doc.path.method, SolverMethod::ResolvedMotionRateCriteria);
    EXPECT_EQ(doc.path.criteria, CriteriaKind::MeanPose);
    EXPECT_EQ(doc.path.discretisation, 12);
    EXPECT_DOUBLE_EQ(doc.machine.orientationFactor, 0.35);
    EXPECT_NEAR(doc.machine.orientationWeight, 0.35 * std::cos(15 * M_PI / 180), 1e-12);
    EXPECT_GT(doc.machine.jointWeights[1], 0.0);
    EXPECT_FALSE(doc.computed);
}

TEST_F(EditFixture, DialogsClosedWithoutOkChangeNothing)
{
    const double xmin = doc.machine.Xmin;
    const SolverMethod method = doc.path.method;
    const gp_Pnt first = doc.path.firstPoint;
    const double length = doc.machine.tool->length;
    {
        DialogAnswerer<optionDlg> user([](optionDlg& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("invkinRadio"))->click();
            dialog.reject();
        });
        doc.slotOptions();
    }
    {
        DialogAnswerer<machineDlg> user([](machineDlg& dialog) {
            DialogAnswerer<machineDlg>::type(dialog, "xminEdit", QStringLiteral("-1"));
            dialog.reject();
        });
        doc.slotEditMachine();
    }
    {
        DialogAnswerer<pointDlg> user([](pointDlg& dialog) { dialog.reject(); });
        doc.slotEditFirstPoint();
    }
    {
        DialogAnswerer<toolDlg> user([](toolDlg& dialog) { dialog.reject(); });
        doc.slotEditTool();
    }
    EXPECT_EQ(doc.machine.Xmin, xmin);
    EXPECT_EQ(doc.path.method, method);
    EXPECT_TRUE(doc.path.firstPoint.IsEqual(first, 0.0));
    EXPECT_EQ(doc.machine.tool->length, length);
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, MachineLimitsComeBackRoundedToSixDigits)
{
    DialogAnswerer<machineDlg> user([](machineDlg& dialog) { DialogAnswerer<machineDlg>::pressOk(dialog); });
    doc.slotEditMachine();
    EXPECT_EQ(doc.machine.Xmin, -453.133);
    EXPECT_EQ(doc.machine.Xmax, 307.718);
    EXPECT_EQ(doc.machine.Zmax, 513.969);
    EXPECT_EQ(doc.machine.Cmin, -100000.0);
    EXPECT_TRUE(doc.computed) << "limits alone do not discard the results";
}

TEST_F(EditFixture, PointEditNormalisesTheOrientationOrRefusesAZeroOne)
{
    const struct
    {
        const char* ox;
        const char* oy;
        const char* oz;
        gp_Dir expected;
    } accepted[] = {
        {"1", "1", "1", gp_Dir(1, 1, 1)},
        {"0", "0", "5", gp_Dir(0, 0, 1)},
    };
    for (const auto& c : accepted) {
        DialogAnswerer<pointDlg> user([&](pointDlg& dialog) {
            DialogAnswerer<pointDlg>::type(dialog, "pxEdit", QStringLiteral("12"));
            DialogAnswerer<pointDlg>::type(dialog, "oxEdit", QString::fromLatin1(c.ox));
            DialogAnswerer<pointDlg>::type(dialog, "oyEdit", QString::fromLatin1(c.oy));
            DialogAnswerer<pointDlg>::type(dialog, "ozEdit", QString::fromLatin1(c.oz));
            DialogAnswerer<pointDlg>::pressOk(dialog);
        });
        doc.slotEditLastPoint();
        EXPECT_EQ(doc.path.lastPoint.X(), 12.0);
        EXPECT_LT(doc.path.lastNormal.Angle(c.expected), 1e-15);
    }
    const gp_Pnt kept = doc.path.lastPoint;
    const gp_Dir keptNormal = doc.path.lastNormal;
    for (const char* zero : {"0", "nan", "1e-320"}) {
        MessageBoxCatcher catcher;
        DialogAnswerer<pointDlg> user([&](pointDlg& dialog) {
            DialogAnswerer<pointDlg>::type(dialog, "pxEdit", QStringLiteral("99"));
            for (const char* edit : {"oxEdit", "oyEdit", "ozEdit"})
                DialogAnswerer<pointDlg>::type(dialog, edit, QString::fromLatin1(zero));
            DialogAnswerer<pointDlg>::pressOk(dialog);
        });
        doc.slotEditLastPoint();
        ASSERT_EQ(catcher.boxes().size(), 1u) << zero;
        EXPECT_TRUE(catcher.boxes()[0].text.contains(QStringLiteral("cannot be a normal"))) << zero;
        EXPECT_TRUE(doc.path.lastPoint.IsEqual(kept, 0.0)) << zero;
        EXPECT_TRUE(doc.path.lastNormal.IsEqual(keptNormal, 0.0)) << zero;
    }
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, ToolEditRaisesTheHeadAndRebuildsTheTool)
{
    doc.machine.tool->length = 100.0;
    const double before = headHeight(doc);
    DialogAnswerer<toolDlg> user([](toolDlg& dialog) {
        DialogAnswerer<toolDlg>::type(dialog, "lEdit", QStringLiteral("120"));
        DialogAnswerer<toolDlg>::pressOk(dialog);
    });
    doc.slotEditTool();
    EXPECT_NEAR(headHeight(doc) - before, 20.0, 1e-12);
    EXPECT_EQ(doc.machine.tool->length, 120.0);
    EXPECT_EQ(doc.path.toolLength, 120.0);
    EXPECT_NEAR(topOf(doc.machine.tool->shape), 120.0, 1e-6);
    EXPECT_FALSE(doc.computed);
}

TEST_F(EditFixture, ToolThatCannotBeMadeIsRefusedWhole)
{
    doc.machine.tool->buildShape();
    const TopoDS_Shape shape = doc.machine.tool->shape;
    const double before = headHeight(doc);
    for (const auto& [diameter, length] : {std::pair{"0", "50"}, {"-3", "50"}, {"20", "10"}, {"20", "nan"}}) {
        MessageBoxCatcher catcher;
        DialogAnswerer<toolDlg> user([&](toolDlg& dialog) {
            DialogAnswerer<toolDlg>::type(dialog, "dEdit", QString::fromLatin1(diameter));
            DialogAnswerer<toolDlg>::type(dialog, "lEdit", QString::fromLatin1(length));
            DialogAnswerer<toolDlg>::pressOk(dialog);
        });
        doc.slotEditTool();
        ASSERT_EQ(catcher.boxes().size(), 1u) << diameter << " x " << length;
        EXPECT_TRUE(catcher.boxes()[0].text.contains(QStringLiteral("cannot be made")));
    }
    EXPECT_EQ(doc.machine.tool->diameter, 19.05);
    EXPECT_EQ(doc.machine.tool->length, 161.3662);
    EXPECT_TRUE(doc.machine.tool->shape.IsSame(shape));
    EXPECT_EQ(headHeight(doc), before);
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, InformationBoxesShowTheDocumentsFigures)
{
    MessageBoxCatcher catcher;
    doc.slotMeanMachine();
    doc.slotPathOuterWire();
    doc.slotIteration();
    EXPECT_EQ(catcher.summary(),
              (QStringList{"Mean joint coordinates: Cmoy[deg]=0\nAmoy[deg]=37.5\nXmoy[mm]=-72.7075\n"
                           "Ymoy[mm]=4.47421\nZmoy[mm]=288.735",
                           "Number of iterations: Minimum number of iterations : 1000000000\n"
                           "Maximum number of iterations : 0"}));
}
