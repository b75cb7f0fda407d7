#pragma once

#include <TopoDS_Shape.hxx>

#include <QString>

// Reads a workpiece from a BRep file, or a STEP file (".step", ".stp"); a null shape when the
// file is missing or cannot be read whole.
TopoDS_Shape readPartFile(const QString& fileName);
