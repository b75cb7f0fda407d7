// Takes the README's picture: the simulator with a sample part on the C table, its top face's
// outer wire picked as the path and drawn, and the machine posed partway along it. Run it on an
// X display from the program's working directory: mirelo-readme-screenshot PART.brep OUTPUT.png
// (the regenerate_screenshot target does, on a virtual display).
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include <iostream>

namespace {

// Lets the window paint for a while, so the picture is what a user sees.
void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The face that reaches highest: the top of a sample part.
TopoDS_Face highestFace(const TopoDS_Shape& shape)
{
    TopoDS_Face best;
    double bestZ = -1e100;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        Bnd_Box box;
        BRepBndLib::Add(faces.Current(), box);
        if (box.CornerMax().Z() > bestZ) {
            bestZ = box.CornerMax().Z();
            best = TopoDS::Face(faces.Current());
        }
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: mirelo-readme-screenshot PART.brep OUTPUT.png\n";
        return 2;
    }
    QApplication application(argc, argv);
    MireloApp window;
    window.resize(1200, 800);
    window.show();
    settle(1500);
    MireloDoc& doc = *window.document();
    if (!doc.newDocumentFromFile(QString::fromLocal8Bit(argv[1])))
        return 1;
    doc.slotPathOuterWire();
    TopoDS_Face top = highestFace(doc.part.shape);
    doc.setOrUnsetPathFace(top, true);
    doc.slotShowCartesianDrawing();
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    // The machine at a third of the path, where a curved face has the tool tilted.
    const JointRow row = doc.path.jointCoordinates->at(doc.path.jointCoordinates->size() / 3);
    doc.poseMachine(row.x, row.y, row.z, row.aDeg, row.cDeg);
    window.view3d()->slotCasZoomAll();
    window.view3d()->getView()->SetZoom(2.2);
    window.view3d()->getView()->Redraw();
    settle(1500);
    const QPixmap picture =
        window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height());
    return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
