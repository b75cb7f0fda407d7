#include "PartFile.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>

#include <QFile>
#include <QFileInfo>

namespace {

TopoDS_Shape readStep(const QByteArray& path)
{
    STEPControl_Reader reader;
    if (reader.ReadFile(path.constData()) != IFSelect_RetDone)
        return {};
    if (reader.TransferRoots() == 0)
        return {};
    return reader.OneShape();
}

TopoDS_Shape readBrep(const QByteArray& path)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.constData(), builder))
        return {};
    return shape;
}

} // namespace

TopoDS_Shape readPartFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        return {};
    const QByteArray path = QFile::encodeName(fileName);
    const QString suffix = info.suffix().toLower();
    // A damaged file can make the kernel's readers throw; it is then simply unreadable.
    try {
        if (suffix == QLatin1String("step") || suffix == QLatin1String("stp"))
            return readStep(path);
        return readBrep(path);
    } catch (const Standard_Failure&) {
        return {};
    }
}
