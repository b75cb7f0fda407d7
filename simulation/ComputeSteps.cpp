#include "ComputeSteps.h"

#include "ComputeProgress.h"
#include "DiscretisationError.h"
#include "KorlanPath.h"
#include "MemoryBudget.h"
#include "PoseMemory.h"
#include "UserPrompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Above this many poses the user is asked first: sampling and solving them takes minutes.
constexpr long long askAbovePoses = 1000000;
// Above this many poses even the sampling alone shows its progress.
constexpr long long progressAbovePoses = 100000;

QString megabytes(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 0);
}

// Holds the caller's computing flag up while it lives and puts the old value back however the
// scope is left, also through an exception, so that no throw leaves every command refused.
class ComputingState
{
public:
    explicit ComputingState(bool& flag) : computing(flag), was(flag) { flag = true; }
    ~ComputingState() { computing = was; }
    ComputingState(const ComputingState&) = delete;
    ComputingState& operator=(const ComputingState&) = delete;

private:
    bool& computing;
    const bool was;
};

// Takes the path's progress back when the scope is left, however it is left: the progress it
// points to goes with the scope.
class ProgressShown
{
public:
    explicit ProgressShown(KorlanPath& computedPath) : path(computedPath) {}
    ~ProgressShown() { path.progress = nullptr; }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    KorlanPath& path;
};

// The summary's texts keep the translation context of the document, whose status line shows
// them.
QString translated(const char* text)
{
    return QCoreApplication::translate("MireloDoc", text);
}

} // namespace

bool poseCountAccepted(const KorlanPath& path, UserPrompts& prompts)
{
    const long long count = path.poseCount();
    const double bytes = double(count) * bytesPerPose(path.method);
    if (bytes > memoryForPoses()) {
        prompts.warn(QStringLiteral("The path would have %1 poses, about %2 MB: more than this "
                                    "computer can hold (%3 MB) !\nLower the discretisation.")
                         .arg(count)
                         .arg(megabytes(bytes), megabytes(memoryForPoses())));
        return false;
    }
    if (count <= askAbovePoses)
        return true;
    return prompts.confirm(QStringLiteral("Long path"),
                           QStringLiteral("The path will have %1 poses, about %2 MB: sampling "
                                          "and computing them may take minutes.\nGo on?")
                               .arg(count)
                               .arg(megabytes(bytes)));
}

bool samplePath(KorlanPath& path, UserPrompts& prompts, bool& computing)
{
    // A long sampling serves the user's events: no other command may change the path meanwhile.
    std::unique_ptr<ComputeProgress> ownProgress;
    std::optional<ProgressShown> shown;
    if (!path.progress && path.poseCount() > progressAbovePoses) {
        ownProgress = prompts.showProgress(path);
        path.progress = ownProgress.get();
        shown.emplace(path);
    }
    const ComputingState busy(computing);
    try {
        path.discretise();
        return true;
    } catch (const SamplingCancelled&) {
    } catch (const DiscretisationError& error) {
        prompts.warn(QStringLiteral("The path cannot be discretised:\n%1 !")
                         .arg(QString::fromStdString(error.what())));
    }
    return false;
}

std::optional<ComputeRun> computeJoints(KorlanPath& path, UserPrompts& prompts, bool& computing)
{
    path.clearResults();
    if (!poseCountAccepted(path, prompts))
        return std::nullopt;

    // A long path shows its progress from the sampling on; a short one only while the
    // iterative methods run (method 0 solves each point at once).
    std::unique_ptr<ComputeProgress> progress;
    const ProgressShown shown(path);
    if (path.poseCount() > progressAbovePoses)
        progress = prompts.showProgress(path);
    path.progress = progress.get();
    const ComputingState busy(computing);
    QElapsedTimer clock;
    clock.start();
    ComputeRun run;
    run.sampled = samplePath(path, prompts, computing);
    if (run.sampled) {
        if (!progress && path.method != SolverMethod::InverseKinematics)
            progress = prompts.showProgress(path);
        path.progress = progress.get();
        run.computed = path.compute();
        if (!path.refusal.empty())
            prompts.warn(QStringLiteral("The joints cannot be computed:\n%1 !")
                             .arg(QString::fromStdString(path.refusal)));
    }
    run.milliseconds = clock.elapsed();
    return run;
}

QString computeSummary(const KorlanPath& path, bool computed, qint64 milliseconds)
{
    if (!path.refusal.empty())
        return translated(QT_TRANSLATE_NOOP("MireloDoc", "Nothing computed: %1"))
            .arg(QString::fromStdString(path.refusal));
    const qsizetype rows = path.jointCoordinates ? qsizetype(path.jointCoordinates->size()) : 0;
    const qsizetype poses = qsizetype(path.points.size());
    if (!computed)
        return translated(
                   QT_TRANSLATE_NOOP("MireloDoc", "Computation cancelled after %1 of %2 poses"))
            .arg(rows)
            .arg(poses);
    const QString methods[] = {
        translated(QT_TRANSLATE_NOOP("MireloDoc", "Inverse kinematics")),
        translated(QT_TRANSLATE_NOOP("MireloDoc", "Resolve motion rate")),
        translated(QT_TRANSLATE_NOOP("MireloDoc", "Resolve motion rate with criteria"))};
    QString summary =
        translated(QT_TRANSLATE_NOOP("MireloDoc", "Computed %1 poses by \"%2\" in %3 s"))
            .arg(poses)
            .arg(methods[toInt(path.method)])
            .arg(QString::number(double(milliseconds) / 1000.0, 'f', 2));
    if (path.method != SolverMethod::InverseKinematics)
        summary +=
            translated(QT_TRANSLATE_NOOP("MireloDoc", "; %1 stopped at the iteration limit (%2)"))
                .arg(path.posesAtIterationLimit)
                .arg(path.maxIter);
    return summary;
}
