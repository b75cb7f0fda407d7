#pragma once

#include "GCode.h"

class MachineSettings;
class KorlanPath;

// The header of a program written from the path's joint table: the part file, the method and
// the settings it was computed with (and the settings file they came from, when one did), and
// the current date and time.
GCodeHeader gcodeHeaderFor(const KorlanPath& path, const MachineSettings& machine,
                           const QString& partFile, const QString& settingsFile);

// The header of a program written from the rows of an RS274/NGC program read in: the part file,
// the program the rows come from where a computed table names its method, the tool, the date.
GCodeHeader gcodeHeaderForProgram(const MachineSettings& machine, const QString& partFile,
                                  const QString& programFile);
