#pragma once

#include "PathModes.h"
#include "PathSelection.h"
#include "SimulationRecord.h"

#include <TopoDS_Shape.hxx>

#include <QString>

#include <optional>

// Stores a picked path by where it lies on the part, and finds it on a part again. Faces and
// edges are numbered in the part's own maps of them (TopExp::MapShapes), which depend on the
// part alone: the same part read again numbers them the same way.
namespace pathonpart {

// The record of the selection's face and edges on the part; none when no face is picked or
// the face is not the part's. `kind` none stands for the kind the edges show (the whole outer
// wire or some of its edges).
std::optional<PathOnPartRecord> recordOf(const TopoDS_Shape& part, PathKind kind,
                                         const PathSelection& selection);

// The selection the record makes on this part, or why it cannot: the part has another face
// count, the face another area, an edge is not on the face's outer wire.
struct Found
{
    PathSelection selection;
    QString problem;
};
Found find(const TopoDS_Shape& part, const PathOnPartRecord& record);

} // namespace pathonpart
