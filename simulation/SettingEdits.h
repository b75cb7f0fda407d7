#pragma once

#include "UserPrompts.h"

#include <QString>

#include <optional>

class KorlanPath;
class MachineSettings;

// The edits of the options, of the tool and of the part's placement that the window's dialogs and
// the batch's flags make, with the ranges every typed value must lie in. Each refusal is the whole
// warning the user reads: what is wrong, then what was kept.

// The options as the path and the machine hold them, for the dialog to start from.
SolverOptions solverOptionsOf(const KorlanPath& path, const MachineSettings& machine);
// Why these options are refused (the first value outside its range); none when they fit.
std::optional<QString> optionsRefusal(const SolverOptions& options);
// Puts accepted options into the path and the machine, and weighs the joints again.
void applySolverOptions(const SolverOptions& options, KorlanPath& path, MachineSettings& machine);

// Why a tool of these sizes is refused: one that cannot be made, or a size outside its range;
// none when it can be mounted.
std::optional<QString> toolRefusal(const ToolSize& size);

// Why a placement of the part is refused, without what was kept: the first translation or turn
// outside its range ("The turn of the part about C must be from -360 to 360 deg, not 400");
// none when it fits.
std::optional<QString> placementRefusal(const PartPlacement& placement);
