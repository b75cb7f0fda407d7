// A batch run of about a million poses (method 0) next to the solver's own cost on the same
// path, each in a fresh process of its own so that both start from the same memory; and the
// batch program's peak memory at three sizes.
// Run it by hand: build/bench/batch_bench
#include "KorlanPath.h"
#include "MachineSettings.h"
#include "PartFile.h"
#include "PathSelection.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const QString part = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
constexpr int face = 2; // a plane whose outer wire has 8 edges
// Each figure is the median of this many runs, taken in turn, so that a slow moment of the
// machine weighs on one run of each and on no figure as a whole.
constexpr int runs = 9;

// Samples per edge that give the pose count: 8 d + 2 (d + 1) poses.
int discretisationFor(int poses)
{
    return (poses - 2) / 10;
}

double posesOf(int discretisation)
{
    return 10.0 * discretisation + 2.0;
}

double secondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The path of the batch run, made as the batch makes it, for timing its parts alone.
struct SamePath
{
    explicit SamePath(int discretisation)
    {
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.toolSettings().length;
        path.method = SolverMethod::InverseKinematics;
        path.discretisation = discretisation;
        TopExp_Explorer faces(readPartFile(part, PartMeshing::None), TopAbs_FACE);
        for (int i = 1; i < face; ++i)
            faces.Next();
        PathSelection selection;
        selection.setOrUnsetFace(TopoDS::Face(faces.Current()), true);
        path.face = selection.face();
        path.edges = selection.edgeSequence();
    }
    MachineSettings machine;
    KorlanPath path;
};

QStringList batchArguments(int discretisation, const QString& joints)
{
    return {"mirelo",           "--batch",
            "--part",           part,
            "--face",           QString::number(face),
            "--method",         "0",
            "--discretisation", QString::number(discretisation),
            "--joints",         joints};
}

// The batch program from its start to its end, writing a joint file that did not exist:
// the file system makes a run that replaces a file wait for the disk.
double programSeconds(int discretisation, const QString& joints)
{
    QFile::remove(joints);
    QProcess process;
    const double seconds = secondsOf([&] {
        process.start(QStringLiteral(MIRELO_EXECUTABLE),
                      batchArguments(discretisation, joints).mid(1));
        process.waitForFinished(-1);
    });
    if (process.exitCode() != 0)
        std::fprintf(stderr, "the batch program failed: %s\n",
                     process.readAllStandardError().constData());
    return seconds;
}

// The largest resident size of any child so far, in kB.
long childrenPeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

} // namespace

// The sampling and the solver alone, timed in this process, printed as two numbers of seconds.
int timePartsAlone(int discretisation)
{
    SamePath same(discretisation);
    const double sampling = secondsOf([&] { same.path.discretise(); });
    const double solving = secondsOf([&] { same.path.compute(); });
    std::printf("%.9f %.9f\n", sampling, solving);
    return 0;
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString partsAlone = QStringLiteral("--parts-alone");
    if (argc == 3 && application.arguments()[1] == partsAlone)
        return timePartsAlone(application.arguments()[2].toInt());

    QTemporaryDir folder;
    const QString joints = folder.filePath(QStringLiteral("bench.jnt"));
    const int d = discretisationFor(1000000);
    // A run of about a thousand poses: the program's start, part reading and set-up.
    const int few = 100;

    // Before this process starts any other child: the peak is of all children so far.
    std::printf("peak memory of the batch program, in its own process\n");
    for (int target : {250000, 500000, 1000000}) {
        const int discretisation = discretisationFor(target);
        programSeconds(discretisation, joints);
        const long peak = childrenPeakKb();
        const double count = posesOf(discretisation);
        std::printf("  %8.0f poses  %8ld kB  %6.0f bytes/pose\n", count, peak,
                    peak * 1024.0 / count);
    }

    std::vector<double> sampling, solving, program, programFew;
    for (int run = 0; run < runs; ++run) {
        QProcess alone;
        alone.start(QCoreApplication::applicationFilePath(), {partsAlone, QString::number(d)});
        alone.waitForFinished(-1);
        const QList<QByteArray> seconds = alone.readAllStandardOutput().trimmed().split(' ');
        if (seconds.size() != 2) {
            std::fprintf(stderr, "timing the parts alone failed\n");
            return 1;
        }
        sampling.push_back(seconds[0].toDouble());
        solving.push_back(seconds[1].toDouble());
        program.push_back(programSeconds(d, joints));
        programFew.push_back(programSeconds(few, joints));
    }

    const double poses = posesOf(d);
    const double ns = 1e9 / poses;
    const double solve = median(solving), sample = median(sampling);
    const double whole = median(program), fixed = median(programFew);
    // What one more pose costs the program, with its start, part reading and set-up left out.
    const double perPose = (whole - fixed) / (poses - posesOf(few)) * poses;
    std::printf("%.0f poses, method 0, median of %d runs, each in a process of its own\n", poses,
                runs);
    std::printf("  solver alone (compute)              %8.1f ns/pose\n", solve * ns);
    std::printf("  sampling alone (discretise)         %8.1f ns/pose\n", sample * ns);
    std::printf("  batch program, start to end         %8.1f ns/pose\n", whole * ns);
    std::printf("  batch program, one pose more        %8.1f ns/pose\n", perPose * ns);
    std::printf("  batch program, %4.0f poses           %8.1f ms\n", posesOf(few), fixed * 1e3);
    std::printf("  one pose more / (sampling + solver)  %7.2f\n", perPose / (sample + solve));
    std::printf("  one pose more / solver alone         %7.2f\n", perPose / solve);
    std::printf("  start to end / (sampling + solver)   %7.2f\n", whole / (sample + solve));
    return 0;
}
