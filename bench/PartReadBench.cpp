// What reading a part through the reader process costs against reading and meshing it in the
// program as the display did before (the kernel's mesher on one thread), on the sample parts
// and on two large parts made here: a fused pile of spheres, whose opening is mostly reading
// and checking, and a freeform skin of B-spline patches, whose opening is mostly meshing, as
// most large parts' is.
#include "MadeParts.h"
#include "PartReader.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Prs3d_Drawer.hxx>
#include <STEPControl_Reader.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const std::string samples = MIRELO_DATA_DIR "/parts/";

// A pile of `n` x `n` x 2 overlapping spheres fused into one solid, written as B-rep text:
// many faces of like size, bounded by intersection curves, as real parts have.
std::string largePart(int n)
{
    const QString path = QDir::temp().filePath(QStringLiteral("mirelo-bench-pile-%1.brep").arg(n));
    const std::string fileName = QFile::encodeName(path).toStdString();
    if (QFileInfo::exists(path))
        return fileName;
    const double pitch = 10.0;
    TopTools_ListOfShape first, others;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < 2; ++k) {
                const gp_Pnt centre(i * pitch + 3.0 * k, j * pitch + 2.0 * k, 6.0 * k);
                const TopoDS_Shape sphere =
                    BRepPrimAPI_MakeSphere(centre, 6.5 + 0.01 * (i + j)).Shape();
                (first.IsEmpty() ? first : others).Append(sphere);
            }
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(first);
    fuse.SetTools(others);
    fuse.SetRunParallel(true);
    fuse.Build();
    BRepTools::Write(fuse.Shape(), fileName.c_str());
    return fileName;
}

// The freeform skin of `n` x `n` wavy patches, written as B-rep text.
std::string freeformPart(int n)
{
    const QString path = QDir::temp().filePath(QStringLiteral("mirelo-bench-skin-%1.brep").arg(n));
    const std::string fileName = QFile::encodeName(path).toStdString();
    if (!QFileInfo::exists(path))
        BRepTools::Write(freeformSkin(n), fileName.c_str());
    return fileName;
}

TopoDS_Shape readInProcess(const std::string& fileName)
{
    TopoDS_Shape shape;
    if (fileName.ends_with(".step")) {
        STEPControl_Reader reader;
        if (reader.ReadFile(fileName.c_str()) == IFSelect_RetDone && reader.TransferRoots() > 0)
            shape = reader.OneShape();
        return shape;
    }
    BRep_Builder builder;
    BRepTools::Read(shape, fileName.c_str(), builder);
    return shape;
}

// Reading in the program, then the mesh the display makes by itself on first showing.
void BM_ReadAndMeshInProcess(benchmark::State& state, const std::string& fileName)
{
    for (auto _ : state) {
        const TopoDS_Shape shape = readInProcess(fileName);
        StdPrs_ToolTriangulatedShape::Tessellate(shape, new Prs3d_Drawer());
        benchmark::DoNotOptimize(shape);
    }
}

// Reading, checking and meshing in the reader process, and taking the result back.
void BM_ReadGuarded(benchmark::State& state, const std::string& fileName)
{
    for (auto _ : state) {
        const PartReadResult result = readPartGuarded(QString::fromStdString(fileName), nullptr);
        if (!result.ok())
            state.SkipWithError(result.message.toStdString().c_str());
        benchmark::DoNotOptimize(result.shape);
    }
}

void registerPair(const std::string& name, const std::string& fileName, int iterations)
{
    benchmark::RegisterBenchmark(("InProcess/" + name).c_str(), BM_ReadAndMeshInProcess, fileName)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark(("Guarded/" + name).c_str(), BM_ReadGuarded, fileName)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const char* sample :
         {"plate.brep", "cylinder-cap.brep", "plate-with-hole.brep", "plate.step"})
        registerPair(sample, samples + sample, 30);
    const std::string large = largePart(7);
    std::printf("large part: %s, %lld bytes\n", large.c_str(),
                QFileInfo(QString::fromStdString(large)).size());
    registerPair("sphere-pile.brep", large, 3);
    const std::string freeform = freeformPart(8);
    std::printf("freeform part: %s, %lld bytes\n", freeform.c_str(),
                QFileInfo(QString::fromStdString(freeform)).size());
    registerPair("freeform-skin.brep", freeform, 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
