#pragma once

// What the part reader process and the program that starts it agree on: the command line, the
// lines the reader prints on its standard output, its exit codes and its default limits.
// Nothing here depends on Qt or on the kernel, so both sides include it.

#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace partreader {

// mirelo-part-reader [--step] [--no-mesh] [--time-limit-s N] [--memory-limit-mb N]
//                    [--simulate-fault F] IN
// reads the part file IN (B-rep text, or STEP with --step), checks and meshes it, and writes the
// shape with its triangulation on its standard output in the kernel's binary format, after the
// line of the last step: no file to make, write and read back, and nothing left behind. With
// --no-mesh the shape is handed back as read, for a program that shows nothing.
inline constexpr const char* programName = "mirelo-part-reader";
inline constexpr const char* stepOption = "--step";
inline constexpr const char* noMeshOption = "--no-mesh";
inline constexpr const char* timeLimitOption = "--time-limit-s";
inline constexpr const char* memoryLimitOption = "--memory-limit-mb";
// For the tests of the guard only: "hang" spins for ever, "memory" allocates until refused,
// "crash" aborts, each after the first step line.
inline constexpr const char* simulateFaultOption = "--simulate-fault";

// The steps the reader goes through, in order; it prints "step N" as it begins step N. Every
// byte after the line of step Passing is the shape.
enum Step : int { Reading = 0, Checking = 1, Meshing = 2, Passing = 3 };
inline constexpr int stepCount = 4;
inline constexpr const char* stepLinePrefix = "step ";
// Printed before Passing when the shape fails the kernel's check, followed by what fails.
inline constexpr const char* invalidLinePrefix = "invalid ";

// Exit codes. On Damaged, TooLarge and Incomplete (a part of the reader is missing) the
// reader's own words are on its standard error.
enum ExitCode : int { Success = 0, Usage = 1, Damaged = 2, TooLarge = 3, Incomplete = 4 };

// How long a reading may take before it is stopped, in seconds.
inline constexpr int defaultTimeLimitS = 60;

// Half of the machine's memory, and never less than 1 GB: a damaged file can make the
// reader grow without end, and the rest of the machine must keep working meanwhile.
inline std::int64_t defaultMemoryLimitMb()
{
    const std::int64_t pages = sysconf(_SC_PHYS_PAGES);
    const std::int64_t pageSize = sysconf(_SC_PAGE_SIZE);
    const std::int64_t totalMb = pages > 0 && pageSize > 0 ? pages * pageSize / (1 << 20) : 0;
    return std::max<std::int64_t>(totalMb / 2, 1024);
}

} // namespace partreader
