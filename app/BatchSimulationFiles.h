#pragma once

#include "FileOutcome.h"
#include "SimulationRecord.h"

#include <QString>

#include <optional>

class KorlanPath;
class MachineSettings;
class QIODevice;

// The batch program's use of simulation files, in one place: reading the settings of --settings
// and writing the --sim file. Each returns a message naming the file (and the line) when it
// cannot do its job.

// Takes the options, tool, limits and end poses of a simulation file into the machine and the
// path, and its part's placement into `placement`; its points, joints and the path it names on
// its part are ignored. The file is never written.
std::optional<QString> readSettingsFile(const QString& fileName, MachineSettings& machine,
                                        KorlanPath& path, PartPlacement& placement);
// Writes the machine and the path, with its poses and joint rows and where it lies on the part
// (none when not known), as a simulation file of the part at its placement.
SaveProblem writeSimulationFile(QIODevice& device, const QString& partFile,
                                const MachineSettings& machine, const KorlanPath& path,
                                const std::optional<PathOnPartRecord>& onPart,
                                const PartPlacement& placement);
