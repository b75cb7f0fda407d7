#include "BatchSimulationFiles.h"

#include "DocumentRecord.h"
#include "MireloDoc.h"
#include "SimulationFile.h"

#include <cstdio>

std::optional<QString> readSettingsFile(const QString& fileName, MireloDoc& doc)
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
    applyRecord(settings, doc.machine, doc.path);
    doc.path.toolLength = doc.machine.tool->length;
    return std::nullopt;
}

SaveProblem writeSimulationFile(QIODevice& device, const MireloDoc& doc)
{
    return writeSimulation(doc.currentRecord(), device);
}
