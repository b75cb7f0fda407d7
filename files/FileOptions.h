#pragma once

#include "SimulationRecord.h"

class RowReader;
class TextSink;

// The simulation file's options: this program's settings that the file's fixed layout has no
// place for. They follow the joint rows, one line "label= values" each, so that a reader that
// stops after the rows never meets them. Each is written only when it is not at its default,
// which keeps files without it as they always were; they are read by their label in any order,
// and a label this program does not know is passed over with a warning, so that a file from a
// newer copy of the program still opens.
namespace fileoptions {

// The lines of the options the record holds away from their defaults.
void write(TextSink& out, const SimulationRecord& record);
// Reads option lines up to the end of the text into the record.
void read(RowReader& in, SimulationRecord& record);

} // namespace fileoptions
