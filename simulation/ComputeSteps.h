#pragma once

#include <QString>

#include <optional>

class KorlanPath;
class UserPrompts;

// The steps of a compute that the window's document and the batch share: the pose count
// accepted, the path sampled with progress, the joints solved, and what it did in one line.
// `computing` is the caller's flag that refuses other commands while events are served.

// Refuses (with a warning) a path whose poses would not fit in memory, and asks before one
// that would take minutes; the pose count is in both messages.
bool poseCountAccepted(const KorlanPath& path, UserPrompts& prompts);

// Discretises the path, with progress for a long one; false, after a warning, when the path
// cannot be discretised (it then holds no poses); false and silent when the user cancelled the
// sampling.
bool samplePath(KorlanPath& path, UserPrompts& prompts, bool& computing);

// What a compute that went past its pose count did.
struct ComputeRun
{
    bool sampled = false;
    bool computed = false;
    qint64 milliseconds = 0;
};

// Clears the path's results, then samples its chosen edges and solves their joints, showing
// the progress of a long run and warning when the joints cannot be computed. None when the
// pose count was refused or not accepted: nothing ran then.
std::optional<ComputeRun> computeJoints(KorlanPath& path, UserPrompts& prompts, bool& computing);

// What the compute just ended did: poses, method and time, the poses an iterative method left
// at its iteration limit, or why it stopped. In the window's language.
QString computeSummary(const KorlanPath& path, bool computed, qint64 milliseconds);
