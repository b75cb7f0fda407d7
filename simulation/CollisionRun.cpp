/*
 * Runs the collision check over a path's joint rows and turns its result, or an exception, into
 * findings. The check takes its scene from sceneFor, which rebuilds it only when the solids
 * differ, and keeps the raw result beside it. findingsFor reads that pair again with another
 * near-miss threshold, so scene and result must come from the same run. Progress passes through a
 * wrapper that opens the prompts' display late, and a cancel reaches the check through the path's
 * running flag.
 */
#include "CollisionRun.h"

#include "CollisionScene.h"
#include "ComputeProgress.h"
#include "KorlanPath.h"
#include "UserPrompts.h"

#include <Standard_Failure.hxx>

#include <QElapsedTimer>

#include <exception>
#include <new>

namespace {

// The prompts' progress, shown only once the run has lasted `afterMs`.
class DeferredProgress final : public ComputeProgress
{
public:
    DeferredProgress(KorlanPath& checkedPath, UserPrompts& shownBy, qint64 showAfterMs)
        : path(checkedPath)
        , prompts(shownBy)
        , afterMs(showAfterMs)
    {}

    void begin(int count) override
    {
        steps = count;
        clock.start();
    }
    void advance(int step) override
    {
        // Time is looked at only when a step is reported, so the display opens at the first step
        // past the delay. It missed begin, hence the saved step count is handed on first. If the
        // prompts give no display, the next step asks again.
        if (!shown && clock.elapsed() >= afterMs) {
            shown = prompts.showProgress(path);
            if (shown)
                shown->begin(steps);
        }
        if (shown)
            shown->advance(step);
    }
    void end() override
    {
        if (shown)
            shown->end();
    }

private:
    KorlanPath& path;
    UserPrompts& prompts;
    const qint64 afterMs;
    std::unique_ptr<ComputeProgress> shown;
    QElapsedTimer clock;
    int steps = 0;
};

// Sets a flag for a scope and puts its value back however the scope is left.
class FlagSet
{
public:
    FlagSet(bool& set, bool value) : flag(set), was(set) { set = value; }
    ~FlagSet() { flag = was; }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

private:
    bool& flag;
    const bool was;
};

// IsEqual on shapes compares the shared geometry object, location and orientation, not the form:
// an identical solid built anew counts as changed.
bool sameSolids(const CollisionSolids& a, const CollisionSolids& b)
{
    for (std::size_t i = 0; i < a.machine.size(); ++i)
        if (!a.machine[i].IsEqual(b.machine[i]))
            return false;
    return a.part.IsEqual(b.part) && a.toolDiameter == b.toolDiameter
        && a.toolLength == b.toolLength && a.pivotOffset == b.pivotOffset;
}

collision::CheckSettings settingsWith(double nearMissMm)
{
    collision::CheckSettings settings;
    settings.nearMiss = nearMissMm;
    return settings;
}

CollisionFindings refused(const std::string& why)
{
    CollisionFindings findings;
    findings.run = true;
    findings.refusal = why;
    return findings;
}

} // namespace

CollisionChecker::CollisionChecker() = default;
CollisionChecker::~CollisionChecker() = default;

const collision::Scene& CollisionChecker::sceneFor(const CollisionSolids& solids)
{
    if (scene && sameSolids(solids, sceneSolids))
        return *scene;
    // Frees the old scene before building the next, so that memory need not hold both. If the
    // building throws, the pointer stays null and the solids below are not recorded, so no later
    // call can match them to a missing scene.
    scene.reset();
    collision::SceneShapes shapes;
    shapes.frame = solids.machine[0];
    shapes.xyTable = solids.machine[1];
    shapes.head = solids.machine[2];
    shapes.trunnion = solids.machine[3];
    shapes.cTable = solids.machine[4];
    shapes.part = solids.part;
    shapes.toolDiameter = solids.toolDiameter;
    shapes.toolLength = solids.toolLength;
    shapes.pivotOffset = solids.pivotOffset;
    scene = std::make_unique<collision::Scene>(shapes);
    sceneSolids = solids;
    return *scene;
}

CollisionFindings CollisionChecker::check(const CollisionSolids& solids,
                                          std::span<const JointRow> rows, double nearMissMm,
                                          KorlanPath& path, UserPrompts& prompts, bool& computing)
{
    // Dropped before anything can throw, so that after a refusal findingsFor cannot return the
    // findings of an earlier run.
    last.reset();
    const collision::CheckSettings settings = settingsWith(nearMissMm);
    try {
        const collision::Scene& checked = sceneFor(solids);
        DeferredProgress progress(path, prompts, progressAfterMs);
        // Declared after the progress, both flags are restored before the progress is destroyed,
        // and before a catch block runs.
        const FlagSet busy(computing, true);
        // The progress's Cancel is the path's: it clears the path's running flag.
        const FlagSet running(path.running, true);
        last = std::make_unique<collision::CheckResult>(
            collision::check(checked, rows, settings, &progress, [&path] { return path.running; }));
    } catch (const std::bad_alloc&) {
        // This handler must precede the one for std::exception, the base class of bad_alloc, which
        // would otherwise take it. Without its scene, the next check builds a new one.
        scene.reset();
        return refused("it needs more memory than the system gives it");
    } catch (const Standard_Failure& failure) {
        scene.reset();
        return refused(std::string("the geometry kernel failed: ") + failure.GetMessageString());
    } catch (const std::exception& error) {
        scene.reset();
        return refused(error.what());
    }
    return collisionFindings(*scene, *last, settings);
}

CollisionFindings CollisionChecker::findingsFor(double nearMissMm) const
{
    if (!last || !scene)
        return {};
    return collisionFindings(*scene, *last, settingsWith(nearMissMm));
}

void CollisionChecker::forgetResult()
{
    last.reset();
}
