// Takes the README's picture: the simulator with a sample part on the C table and its top
// face's outer wire picked as the path. Run it on an X display from the program's working
// directory: mirelo-readme-screenshot PART.brep OUTPUT.png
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

TopoDS_Face highestFace(const TopoDS_Shape& shape)
{
    TopoDS_Face best;
    double bestZ = -1e100;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        Bnd_Box box;
        BRepBndLib::Add(faces.Current(), box);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        if (z0 > bestZ) {
            bestZ = z0;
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
    emit doc.clickFace(top, true);
    window.view3d()->slotCasZoomAll();
    settle(1500);
    const QPixmap picture = window.screen()->grabWindow(0, window.x(), window.y(), window.width(),
                                                        window.height());
    return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
