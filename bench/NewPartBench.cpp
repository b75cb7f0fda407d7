// The window's New against a bare baseline in the same window: the part read in the program,
// meshed on every core with the display's deflection and angle, displayed and drawn once. New
// reads, checks and meshes the part in the reader process, takes it back, shows the machine
// and the part, and draws the scene. On the sample plate, a turned part and a freeform skin of
// 8 x 8 wavy patches (2.65 MB), the two parts shaped as other programs' parts come. Needs a
// display: xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/new_part_bench
#include "MadeParts.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "UnattendedPrompts.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Prs3d.hxx>
#include <Prs3d_Drawer.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

MireloApp* window = nullptr;

MireloDoc& doc()
{
    return *window->document();
}

// Writes the part that `make` makes to a B-rep file in the temporary folder, as a part arrives;
// once, since making the skin takes seconds.
QString partFile(const QString& name, TopoDS_Shape (*make)())
{
    const QString fileName = QDir::temp().filePath(name);
    if (!QFile::exists(fileName))
        BRepTools::Write(make(), QFile::encodeName(fileName).constData());
    return fileName;
}

void BM_New(benchmark::State& state, const QString& fileName)
{
    for (auto _ : state)
        if (!doc().newDocumentFromFile(fileName))
            state.SkipWithError("the part did not load");
}

// What any program showing the part must do: read, mesh on every core as the display asks,
// display and draw. The machine stays as the last New left it.
void BM_BareReadMeshDisplay(benchmark::State& state, const QString& fileName)
{
    const Handle(AIS_InteractiveContext)& context = doc().context;
    const Handle(Prs3d_Drawer)& drawer = context->DefaultDrawer();
    const Handle(V3d_View)& view = window->view3d()->getView();
    for (auto _ : state) {
        TopoDS_Shape shape;
        BRep_Builder builder;
        BRepTools::Read(shape, QFile::encodeName(fileName).constData(), builder);
        Bnd_Box box;
        BRepBndLib::Add(shape, box, false);
        const double deflection = Prs3d::GetDeflection(box, drawer->DeviationCoefficient(),
                                                       drawer->MaximalChordialDeviation());
        BRepMesh_IncrementalMesh(shape, deflection, false, drawer->DeviationAngle(), true);
        const Handle(AIS_Shape) shown = new AIS_Shape(shape);
        context->Display(shown, false);
        view->Redraw();
        state.PauseTiming();
        context->Remove(shown, false);
        state.ResumeTiming();
    }
}

void registerPair(const std::string& name, const QString& fileName, int iterations)
{
    benchmark::RegisterBenchmark(("Bare/" + name).c_str(), BM_BareReadMeshDisplay, fileName)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark(("New/" + name).c_str(), BM_New, fileName)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    MireloApp mainWindow;
    window = &mainWindow;
    mainWindow.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    // No one answers here: the question New asks of a part off the table is cancelled, so the
    // part stays where it was modelled, as the baseline shows it.
    mainWindow.document()->prompts = &unattendedPrompts();
    mainWindow.resize(1200, 900);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow)
        || !QTest::qWaitFor([&] { return mainWindow.isViewerReady(); })) {
        std::cerr << "The 3D view did not start: is there a display?" << std::endl;
        return 1;
    }
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
    // A first New reads and meshes the machine's solids, which every later New shows from memory.
    if (!doc().newDocumentFromFile(plate)) {
        std::cerr << "The sample part did not load." << std::endl;
        return 1;
    }
    registerPair("plate.brep", plate, 20);
    registerPair("turned.brep", partFile(QStringLiteral("mirelo-bench-turned.brep"), turnedPart),
                 20);
    registerPair(
        "freeform-skin.brep",
        partFile(QStringLiteral("mirelo-bench-skin-8.brep"), [] { return freeformSkin(8); }), 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
