#pragma once

#include "GCode.h"

class MachineSettings;
class KorlanPath;

// The header of a program written from the path's joint table: the part file, the method and
// the settings it was computed with (and the settings file they came from, when one did), and
// the current date and time.
GCodeHeader gcodeHeaderFor(const KorlanPath& path, const MachineSettings& machine,
                           const QString& partFile, const QString& settingsFile);
