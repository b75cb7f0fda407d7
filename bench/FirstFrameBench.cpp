// The time from showing the window to its first frame with the machine, against a bare
// viewer's first redraw: a widget of the same size bound to the kernel's viewer, nothing
// displayed. Each is measured in a
// process of its own, so that neither finds the graphics set up by the other, and the two take
// turns for a few rounds. Needs a display:
// xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/first_frame_bench [rounds]
#include "MireloApp.h"
#include "MireloDoc.h"
#include "NativeViewer.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

constexpr int width = 1200;
constexpr int height = 900;

// A bare viewer: a native widget of the window's size bound to the kernel's viewer and drawn
// once, empty, with nothing else of the program (no fonts loaded ahead, no scene).
int bareFirstRedraw()
{
    QWidget widget;
    widget.setAttribute(Qt::WA_PaintOnScreen);
    widget.setAttribute(Qt::WA_NoSystemBackground);
    widget.setAttribute(Qt::WA_NativeWindow);
    widget.resize(width, height);
    QElapsedTimer clock;
    clock.start();
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return -1;
    const Handle(V3d_Viewer) viewer = nativeviewer::createViewer();
    const Handle(Aspect_Window) window = nativeviewer::createWindow(&widget);
    const Handle(V3d_View) view = viewer->CreateView();
    view->SetWindow(window);
    if (!window->IsMapped())
        window->Map();
    view->Redraw();
    const int micros = int(clock.nsecsElapsed() / 1000);
    view->Remove();
    return micros;
}

// The window as the program starts it: its first paint sets up the view, reads and displays the
// machine and frames it.
int machineFirstFrame()
{
    MireloApp window;
    window.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    window.resize(width, height);
    QElapsedTimer clock;
    clock.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([&] { return window.isViewerReady(); }))
        return -1;
    return int(clock.nsecsElapsed() / 1000);
}

// Runs this program on one measure and returns its microseconds, or -1.
int measureInChild(const QString& program, const char* which)
{
    QProcess child;
    child.start(program, {QString::fromLatin1(which)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const int micros = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? micros : -1;
}

double median(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString which = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (which == QLatin1String("bare") || which == QLatin1String("machine")) {
        QApplication application(argc, argv);
        const int micros = which == QLatin1String("bare") ? bareFirstRedraw() : machineFirstFrame();
        std::cout << micros << std::endl;
        return micros < 0 ? 1 : 0;
    }
    const int rounds = std::max(1, which.toInt());
    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<int> bare, machine;
    for (int round = 0; round < (which.isEmpty() ? 7 : rounds); ++round) {
        const int b = measureInChild(program, "bare");
        const int m = measureInChild(program, "machine");
        if (b < 0 || m < 0) {
            std::cerr << "A measure did not run: is there a display?" << std::endl;
            return 1;
        }
        bare.push_back(b);
        machine.push_back(m);
        std::cout << "round " << round + 1 << ": bare first redraw " << b / 1000.0
                  << " ms, first frame with the machine " << m / 1000.0 << " ms" << std::endl;
    }
    const double bareMedian = median(bare) / 1000.0;
    const double machineMedian = median(machine) / 1000.0;
    std::cout << "median: bare first redraw " << bareMedian << " ms, first frame with the machine "
              << machineMedian << " ms, ratio " << machineMedian / bareMedian << std::endl;
    return 0;
}
