// Fuzzing target of the joint-coordinates file's reader.
#include "ReadAndWriteAgain.h"
#include "ResultFiles.h"

// Gives readAndWriteAgain the joint-row reader and its matching writer; the rows pass as one plain
// vector, and the helper's result goes back to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    return readAndWriteAgain(
        data, size, [](QByteArrayView text) { return readJointCoordinatesText(text); },
        [](const std::vector<JointValues>& rows, QIODevice& device) {
            return writeJointCoordinates(rows, device);
        });
}
