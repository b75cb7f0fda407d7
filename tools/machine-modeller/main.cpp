// Writes the machine's five solids into the directory given as the only argument, each
// moved from its world place at rest into its own coordinates.
#include "MachineSizes.h"
#include "MachineSolids.h"
#include "SolidBuilder.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

// Moves a world-at-rest solid back by its base placement and writes it.
void writeAtBase(const TopoDS_Shape& world, const machinesizes::Offset& base,
                 const std::filesystem::path& file)
{
    solids::writeSolid(solids::translated(world, -base.x, -base.y, -base.z), file.string());
    std::cout << "wrote " << file.string() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mirelo-machine-modeller OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        writeAtBase(machine::frame(), machinesizes::frameBase, dir / "frame.brep");
        writeAtBase(machine::xyTable(), machinesizes::xyTableBase, dir / "table_XY.brep");
        writeAtBase(machine::trunnion(), machinesizes::trunnionBase, dir / "table_A.brep");
        writeAtBase(machine::cTable(), machinesizes::cTableBase, dir / "table_C.brep");
        solids::writeSolid(machine::head(), (dir / "table_Z.brep").string());
        std::cout << "wrote " << (dir / "table_Z.brep").string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "mirelo-machine-modeller: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
