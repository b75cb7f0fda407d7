#pragma once

// What the part reader process and the program that starts it agree on: the command line, the
// lines the reader prints on its standard output, its exit codes and its default limits.
// Nothing here depends on Qt or on the kernel, so both sides include it.

#include <sys/stat.h>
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
// For the tests of the guard only: "hang" spins for ever, "wait" sleeps for ever, "memory"
// allocates until refused, "crash" aborts, each after the first step line.
inline constexpr const char* simulateFaultOption = "--simulate-fault";

// The steps the reader goes through, in order; it prints "step N" as it begins step N. Every
// byte after the line of step Passing is the shape.
enum Step : int { Reading = 0, Checking = 1, Meshing = 2, Passing = 3 };
inline constexpr int stepCount = 4;
inline constexpr const char* stepLinePrefix = "step ";
// Printed before Passing when the shape fails the kernel's check, followed by what fails.
inline constexpr const char* invalidLinePrefix = "invalid ";

// Exit codes. On Damaged, TooLarge, Incomplete (a part of the reader is missing), NotRegular
// (a folder, a FIFO, a device) and CannotOpen (missing, permission denied) the reader's own
// words are on its standard error.
enum ExitCode : int {
    Success = 0,
    Usage = 1,
    Damaged = 2,
    TooLarge = 3,
    Incomplete = 4,
    NotRegular = 5,
    CannotOpen = 6
};

// What a file that is not a regular one is, in a user's words ("a FIFO, not a regular file");
// null for a regular file. Such a file is refused without being opened for reading: opening a
// FIFO waits for a writer, and a device may give bytes for ever.
inline const char* notRegularWords(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "a folder, not a file";
    if (S_ISFIFO(mode))
        return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "not a regular file";
}

// How long a reading may take before it is stopped, in seconds of wall-clock time. The reader
// is then ended by SIGALRM: a last resort, for a reading that spins or waits where no check of
// the reader's own sees it.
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
