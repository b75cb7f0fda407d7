#pragma once

#include "PartReader.h"

#include <TopoDS_Shape.hxx>

#include <QString>

// Reads a workpiece from a B-rep or STEP file through the part reader process (PartReader.h),
// meshed for display unless `meshing` says none; a null shape when the file is missing or
// cannot be read whole.
TopoDS_Shape readPartFile(const QString& fileName, PartMeshing meshing = PartMeshing::ForDisplay);
