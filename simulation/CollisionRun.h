#pragma once

#include "CollisionCheck.h"
#include "CollisionFindings.h"
#include "JointRow.h"
#include "MachineSolids.h"

#include <TopoDS_Shape.hxx>

#include <QtGlobal>

#include <memory>
#include <span>

class KorlanPath;
class UserPrompts;

namespace collision {
class Scene;
}

// What the collision check of a path moves: the machine's solids, the part at its placement on
// the C table (in workpiece coordinates) and the tool.
struct CollisionSolids
{
    MachineSolidShapes machine;
    TopoDS_Shape part;
    double toolDiameter = 0.0;
    double toolLength = 0.0;
    double pivotOffset = 0.0;
};

// The collision check of a path's joint rows, for the window's document and the batch. The
// scene (a hierarchy per solid) is kept while its solids stay the same, so that a compute
// after another on the same part builds nothing; the last result is kept so that a new
// near-miss threshold needs no new run.
class CollisionChecker
{
public:
    CollisionChecker();
    ~CollisionChecker();
    CollisionChecker(const CollisionChecker&) = delete;
    CollisionChecker& operator=(const CollisionChecker&) = delete;

    // Checks every row and the moves between them on the cores the process may use. A run
    // that lasts more than a fraction of a second shows the prompts' progress, whose Cancel
    // (the path's) stops it: the findings are marked cancelled then. `computing` refuses other
    // commands while the progress serves the user's events. Never throws: a failure of the
    // kernel or of memory is the findings' refusal.
    CollisionFindings check(const CollisionSolids& solids, std::span<const JointRow> rows,
                            double nearMissMm, KorlanPath& path, UserPrompts& prompts,
                            bool& computing);
    // The last run's findings with another near-miss threshold; none run, nothing found.
    CollisionFindings findingsFor(double nearMissMm) const;
    // Forgets the last result; the scene stays for the next run.
    void forgetResult();

    // A run shorter than this shows no progress: a dialog that flashes up says nothing. Tests
    // lower it.
    qint64 progressAfterMs = 300;

private:
    // The scene of these solids, made again only when one of them changed.
    const collision::Scene& sceneFor(const CollisionSolids& solids);

    std::unique_ptr<collision::Scene> scene;
    CollisionSolids sceneSolids;
    std::unique_ptr<collision::CheckResult> last;
};
