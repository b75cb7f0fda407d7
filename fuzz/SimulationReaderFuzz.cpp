// Fuzzing target of the simulation file's reader.
#include "ReadAndWriteAgain.h"
#include "SimulationFile.h"

// libFuzzer calls this function by its unmangled name for each input; a failed round trip aborts,
// which it reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    return readAndWriteAgain(
        data, size, [](QByteArrayView text) { return readSimulationText(text); },
        [](const SimulationRecord& record, QIODevice& device) {
            return writeSimulation(record, device);
        });
}
