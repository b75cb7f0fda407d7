#include "MachineSolids.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>

#include <QDir>
#include <QFile>

TopoDS_Shape readMachineSolid(const QString& fileName)
{
    // The machine's files carry the mesh the display and the collision check use: read, they
    // need no meshing.
    TopoDS_Shape shape;
    BRep_Builder builder;
    try {
        BRepTools::Read(shape, QFile::encodeName(fileName).constData(), builder);
    } catch (const Standard_Failure&) {
        shape.Nullify();
    }
    return shape;
}

std::optional<MachineSolidShapes> readMachineSolids(const QString& directory)
{
    MachineSolidShapes shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        shapes[i] =
            readMachineSolid(QDir(directory).filePath(QString::fromLatin1(machineSolidFiles[i])));
        if (shapes[i].IsNull())
            return std::nullopt;
    }
    return shapes;
}
