#include "BatchSimulationFiles.h"

// The program has no reader or writer of simulation files yet: --settings is refused before
// anything is computed, --sim when the outputs are written, which then writes none of them.

std::optional<QString> readSettingsFile(const QString& fileName, MireloDoc&)
{
    return QStringLiteral("--settings %1: reading simulation files is not available yet").arg(fileName);
}

std::optional<QString> writeSimulationFile(QIODevice&, const MireloDoc&)
{
    return QStringLiteral("--sim: writing simulation files is not available yet");
}
