// A batch run of about a million poses (method 0) next to the solver's own cost on the same
// path, in the same process; and the batch program's peak memory at three sizes.
// Run it by hand: build/bench/batch_bench
#include "BatchRun.h"
#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "PartFile.h"
#include "PathSelection.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

const QString part = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
constexpr int face = 2; // a plane whose outer wire has 8 edges

// Samples per edge that give the pose count: 8 d + 2 (d + 1) poses.
int discretisationFor(int poses)
{
    return (poses - 2) / 10;
}

double secondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The path of the batch run, made as the batch makes it, for timing its parts alone.
struct SamePath
{
    explicit SamePath(int discretisation)
    {
        machine.resetPlacements();
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.tool->length;
        path.method = SolverMethod::InverseKinematics;
        path.discretisation = discretisation;
        TopExp_Explorer faces(readPartFile(part), TopAbs_FACE);
        for (int i = 1; i < face; ++i)
            faces.Next();
        PathSelection selection;
        selection.setOrUnsetFace(TopoDS::Face(faces.Current()), true);
        path.face = selection.face();
        path.edges = selection.edgeSequence();
    }
    KorlanMachine machine;
    KorlanPath path;
};

QStringList batchArguments(int discretisation, const QString& joints)
{
    return {"mirelo",  "--batch", "--part", part, "--face", QString::number(face), "--method", "0",
            "--discretisation", QString::number(discretisation), "--joints", joints};
}

// The largest resident size of any child so far, in kB.
long childrenPeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString joints = folder.filePath(QStringLiteral("bench.jnt"));
    const int d = discretisationFor(1000000);

    // Before this process grows: a child counts the parent it was forked from.
    std::printf("peak memory of the batch program, in its own process\n");
    for (int target : {250000, 500000, 1000000}) {
        const int discretisation = discretisationFor(target);
        QProcess process;
        process.start(QStringLiteral(MIRELO_EXECUTABLE), batchArguments(discretisation, joints).mid(1));
        process.waitForFinished(-1);
        const long peak = childrenPeakKb();
        const double count = 10.0 * discretisation + 2.0;
        std::printf("  %8.0f poses  %8ld kB  %6.0f bytes/pose\n", count, peak, peak * 1024.0 / count);
    }

    SamePath same(d);
    const double discretise = secondsOf([&] { same.path.discretise(); });
    const double poses = double(same.path.points.size());
    const double solve = secondsOf([&] { same.path.compute(); });
    const double batch = secondsOf([&] { runBatch(batchArguments(d, joints)); });

    const double nsPerPose = 1e9 / poses;
    std::printf("%.0f poses, method 0, in one process\n", poses);
    std::printf("  solver alone (compute)        %8.1f ns/pose\n", solve * nsPerPose);
    std::printf("  sampling alone (discretise)   %8.1f ns/pose\n", discretise * nsPerPose);
    std::printf("  batch run with --joints       %8.1f ns/pose\n", batch * nsPerPose);
    std::printf("  batch / solver                %8.2f\n", batch / solve);
    std::printf("  batch / (sampling + solver)   %8.2f\n", batch / (discretise + solve));

    return 0;
}
