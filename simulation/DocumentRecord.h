#pragma once

#include "Kinematics.h"
#include "SimulationRecord.h"

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <vector>

class MachineSettings;
class KorlanPath;
class QString;

// What a simulation file holds of a machine, its tool and a path, taken from them.
SimulationRecord recordOf(const QString& partFileName, const MachineSettings& machine,
                          const KorlanPath& path);

// Puts a record that read cleanly into the machine, its tool and the path (the path is
// cleared first; its face and edges, the solids and the tool's display are not touched).
void applyRecord(const SimulationRecord& record, MachineSettings& machine, KorlanPath& path);

// Points or directions as the files store them.
std::vector<Triple> triplesOf(const std::vector<gp_Pnt>& points);
std::vector<Triple> triplesOf(const std::vector<gp_Dir>& directions);

// The joint rows as the files store them, and back.
std::vector<JointValues> jointValuesOf(const std::vector<kinematics::Joints>& rows);
std::vector<kinematics::Joints> jointRowsOf(const std::vector<JointValues>& values);
