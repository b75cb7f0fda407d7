// Fuzzing target of the cartesian-points file's reader.
#include "ReadAndWriteAgain.h"
#include "ResultFiles.h"

// Feeds the fuzzer's bytes to the points reader through readAndWriteAgain; the second lambda
// splits the record, since the writer takes points and normals separately.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    return readAndWriteAgain(
        data, size, [](QByteArrayView text) { return readCartesianPointsText(text); },
        [](const CartesianPoints& points, QIODevice& device) {
            return writeCartesianPoints(points.points, points.normals, device);
        });
}
