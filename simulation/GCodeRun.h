#pragma once

#include "GCode.h"
#include "ProgramPlan.h"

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

// The plan of the program of the path's joint table on the machine: links where the check, with
// `settings`, finds a jump, and the feed moves' inverse times. The path must have its table.
ProgramPlan programPlanFor(const KorlanPath& path, const MachineSettings& machine,
                           const GCodeMotion& motion, const PoseCheckSettings& settings);

// The estimated run time (minutes) of that program; none when its rows cannot be written.
std::optional<double> programMinutesFor(const KorlanPath& path, const MachineSettings& machine,
                                        const GCodeMotion& motion,
                                        const PoseCheckSettings& settings);
