/*
 * Keeps the shape alone from what the guarded read returns.
 */
#include "PartFile.h"

#include "PartReader.h"

TopoDS_Shape readPartFile(const QString& fileName)
{
    return readPartGuarded(fileName, nullptr).shape;
}
