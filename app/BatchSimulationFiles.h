#pragma once

#include "FileOutcome.h"

#include <QString>

#include <optional>

class MireloDoc;
class QIODevice;

// The batch program's use of simulation files, in one place: reading the settings of --settings
// and writing the --sim file. Each returns a message naming the file (and the line) when it
// cannot do its job.

// Takes the options, tool, limits and end poses of a simulation file into the document; its
// points and joints are ignored. The file is never written.
std::optional<QString> readSettingsFile(const QString& fileName, MireloDoc& doc);
// Writes the document, with its poses and joint rows, as a simulation file.
SaveProblem writeSimulationFile(QIODevice& device, const MireloDoc& doc);
