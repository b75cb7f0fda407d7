/*
 * Runs the guarded read without progress or cancelling, keeping only the shape.
 */
#include "PartFile.h"

#include "PartReader.h"

TopoDS_Shape readPartFile(const QString& fileName, PartMeshing meshing)
{
    return readPartGuarded(fileName, nullptr, defaultPartReadLimits(), meshing).shape;
}
