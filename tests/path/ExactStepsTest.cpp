// The two ways methods 1 and 2 add their angular steps: as written (the default, whose tables
// must never change) and exact, in degrees, which converges.
#include "SamplePaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// FNV-1a over the bits of every joint of every row: equal only for bit-identical tables.
std::uint64_t digest(const std::vector<JointRow>& rows)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const JointRow& row : rows)
        for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg}) {
            unsigned char bytes[sizeof joint];
            std::memcpy(bytes, &joint, sizeof joint);
            for (unsigned char byte : bytes)
                hash = (hash ^ byte) * 1099511628211ULL;
        }
    return hash;
}

} // namespace

// Digests of the tables that the steps as written gave before the exact option existed, on the
// first face of each sample part, discretisation 5.
TEST(ExactAngleSteps, OffKeepsEveryTableBitIdentical)
{
    const struct
    {
        const char* part;
        int method;
        int criteria;
        std::uint64_t table;
    } cases[] = {
        {"plate.brep", 1, 0, 0x500d173ebf33d1dbULL},
        {"plate.brep", 2, 0, 0xf6b9e30ab573adafULL},
        {"plate.brep", 2, 1, 0x3e35780fbb394db3ULL},
        {"cylinder-cap.brep", 1, 0, 0xab0688f06c7fcf96ULL},
        {"cylinder-cap.brep", 2, 0, 0xd05ea65e44f3dea2ULL},
        {"cylinder-cap.brep", 2, 1, 0xe725f071a6cfa569ULL},
    };
    for (const auto& c : cases) {
        FacePath sample(samplePartFaces(c.part).front(), 5);
        sample.path.criteria = c.criteria;
        ASSERT_TRUE(sample.solve(c.method, false));
        EXPECT_EQ(digest(*sample.path.jointCoordinates), c.table)
            << c.part << " method " << c.method << " criteria " << c.criteria;
    }
}
