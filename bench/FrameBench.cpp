// The cost of one animation frame (six solids posed and one redraw) against a bare redraw of
// the same scene, for short and long joint tables, and how many ticks the 20 ms timer shows in
// a few seconds. Needs a display: xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/frame_bench
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>

namespace {

MireloApp* window = nullptr;

MireloDoc& doc()
{
    return *window->document();
}

// A computed table of `rows` poses that tilt and turn the tables a little from row to row.
void computeRows(int rows)
{
    std::vector<JointRow> table(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        table[std::size_t(i)] = {20.0 * std::sin(i * 0.01), 10.0 * std::cos(i * 0.01), 250.0,
                                 30.0 + 20.0 * std::sin(i * 0.003), std::fmod(i * 0.5, 360.0)};
    doc().path.jointCoordinates = std::move(table);
    doc().frameCount = rows;
    doc().currentFrame = 0;
    doc().computed = true;
}

void BM_BareRedraw(benchmark::State& state)
{
    computeRows(10);
    doc().slotAnimFirst();
    const Handle(V3d_View)& view = window->view3d()->getView();
    // Invalidated first, so the view draws the whole scene again as a frame makes it do.
    for (auto _ : state) {
        view->Invalidate();
        view->Redraw();
    }
}
BENCHMARK(BM_BareRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Frame(benchmark::State& state)
{
    computeRows(int(state.range(0)));
    for (auto _ : state)
        doc().slotAnimStepForward();
    state.counters["rows"] = double(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Plays at the default delay for three seconds and compares the ticks shown with 50 a second.
void countTicksAtTheDefaultDelay()
{
    computeRows(1000);
    doc().delay = 20;
    int shown = 0;
    QObject::connect(doc().animTimer, &QTimer::timeout, [&] { ++shown; });
    QElapsedTimer clock;
    clock.start();
    doc().slotAnimPlayForward();
    while (clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    doc().slotAnimStop();
    const double expected = clock.elapsed() / 20.0;
    std::cout << "ticks shown at 20 ms over " << clock.elapsed() << " ms: " << shown << " of "
              << expected << " expected (" << 100.0 * shown / expected << " %)" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    MireloApp mainWindow;
    window = &mainWindow;
    mainWindow.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    mainWindow.resize(1200, 900);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow)
        || !QTest::qWaitFor([&] { return mainWindow.isViewerReady(); })) {
        std::cerr << "The 3D view did not start: is there a display?" << std::endl;
        return 1;
    }
    if (!doc().newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep"))) {
        std::cerr << "The sample part did not load." << std::endl;
        return 1;
    }
    window->view3d()->slotCasZoomAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    countTicksAtTheDefaultDelay();
    return 0;
}
