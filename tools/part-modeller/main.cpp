// Writes the sample workpieces into the directory given as the only argument: one BRep
// file each, and a STEP copy of the plate.
#include "SampleParts.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Writer.hxx>

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

// Writes a valid shape in BRep format; throws when it is invalid or cannot be written.
void writeBrep(const TopoDS_Shape& shape, const std::filesystem::path& file)
{
    if (shape.IsNull() || !BRepCheck_Analyzer(shape).IsValid())
        throw std::runtime_error("invalid shape for " + file.string());
    if (!BRepTools::Write(shape, file.string().c_str()))
        throw std::runtime_error("cannot write " + file.string());
    std::cout << "wrote " << file.string() << '\n';
}

// Writes a shape as a STEP solid model.
void writeStep(const TopoDS_Shape& shape, const std::filesystem::path& file)
{
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone
        || writer.Write(file.string().c_str()) != IFSelect_RetDone)
        throw std::runtime_error("cannot write " + file.string());
    std::cout << "wrote " << file.string() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mirelo-part-modeller OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        const TopoDS_Shape plate = parts::filletedPlate();
        writeBrep(plate, dir / "plate.brep");
        writeStep(plate, dir / "plate.step");
        writeBrep(parts::cylinderCap(), dir / "cylinder-cap.brep");
        writeBrep(parts::plateWithHole(), dir / "plate-with-hole.brep");
    } catch (const std::exception& e) {
        std::cerr << "mirelo-part-modeller: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
