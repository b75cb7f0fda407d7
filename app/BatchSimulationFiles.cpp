#include "BatchSimulationFiles.h"

#include "DocumentRecord.h"
#include "KorlanPath.h"
#include "MachineSettings.h"
#include "SimulationFile.h"

#include <cstdio>

std::optional<QString> readSettingsFile(const QString& fileName, MachineSettings& machine,
                                        KorlanPath& path, PartPlacement& placement)
{
    ReadResult<SimulationRecord> read = readSimulationFile(fileName);
    if (!read)
        return QStringLiteral("--settings: %1").arg(read.problem);
    // What the reader passed over goes to the error stream; the run goes on without it.
    for (const QString& warning : read.warnings)
        std::fputs(qUtf8Printable(QStringLiteral("mirelo: --settings: %1\n").arg(warning)), stderr);
    // The settings only: the part comes from --part, the poses from the compute.
    SimulationRecord settings = std::move(*read.value);
    settings.path.points.clear();
    settings.path.normals.clear();
    settings.path.jointRows.reset();
    applyRecord(settings, machine, path);
    path.toolLength = machine.toolSettings().length;
    placement = settings.partPlacement;
    return std::nullopt;
}

SaveProblem writeSimulationFile(QIODevice& device, const QString& partFile,
                                const MachineSettings& machine, const KorlanPath& path,
                                const std::optional<PathOnPartRecord>& onPart,
                                const PartPlacement& placement)
{
    SimulationRecord record = recordOf(partFile, machine, path);
    record.path.onPart = onPart;
    record.partPlacement = placement;
    return writeSimulation(record, device);
}
