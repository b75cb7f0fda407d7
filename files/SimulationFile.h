#pragma once

#include "FileOutcome.h"
#include "SimulationRecord.h"

#include <QByteArrayView>
#include <QIODevice>

// The simulation file (".sim"): the part file's name on line 1, then the machine, tool and
// path blocks, each value after its label, the points with their tool axes and the joint rows,
// then the program's options (FileOptions.h). Reading is positional up to the joint rows:
// labels are words that are skipped, only the order of values counts; options are found by
// their labels.

// Saves the record so that a failure leaves the old file as it was.
SaveProblem saveSimulationFile(const QString& fileName, const SimulationRecord& record);
// Reads a whole file into a new record; nothing else is touched.
ReadResult<SimulationRecord> readSimulationFile(const QString& fileName,
                                                const ReadControl& control = {});

// The whole file's text, to any device.
SaveProblem writeSimulation(const SimulationRecord& record, QIODevice& device);
// Line 2 to the end, as the document traces what it loaded: each table of rows cut after
// `rowsShown` rows, with a line giving the count left out.
SaveProblem writePathBlock(const SimulationRecord& record, QIODevice& device,
                           std::size_t rowsShown);
// The record in a text; problems name the line only.
ReadResult<SimulationRecord> readSimulationText(QByteArrayView text,
                                                const ReadControl& control = {});
