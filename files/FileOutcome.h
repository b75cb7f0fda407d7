#pragma once

#include "MemoryBudget.h"
#include "SimulationRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ComputeProgress;

// What a save reports: nothing when the file was written whole, otherwise a text for the user
// that names the file and what went wrong (the old file is then as it was).
using SaveProblem = std::optional<QString>;

// How a long read shows how far it has come, learns that the user stopped it, and how much
// memory it may take. The first two are asked every few thousand rows; either may be left out.
struct ReadControl
{
    // Begun with 1000 steps, advanced to the thousandths of the file read, ended once.
    ComputeProgress* progress = nullptr;
    // True once the user wants the read stopped.
    std::function<bool()> cancelRequested;
    // The memory the read may take, the file's text and its rows together, and what each row
    // of a table (a pose: a point with its axis, a joint row) takes once read, with the copies
    // the caller makes of it. A file, or a count of rows, that would take more is refused
    // before its memory is asked for. By default the rows' own size in the record.
    double memoryBytes = memoryForPoses();
    double bytesPerRow = recordBytesPerPose;

    // What a pose takes in a record: a point, its axis and a joint row.
    static constexpr double recordBytesPerPose = 2 * sizeof(Triple) + sizeof(JointValues);
};

// What a read gives: the file's whole content, or why there is none. A read that fails
// leaves nothing half made behind, so the caller's data stays as it was.
template <class T> struct ReadResult
{
    // The content, when the file read cleanly.
    std::optional<T> value;
    // Otherwise a text for the user naming the file and the line; "cancelled" when stopped.
    QString problem;
    // The user stopped the read.
    bool cancelled = false;
    // What the read passed over in a file that read cleanly (an option this program does not
    // know), each naming the file and the line; the caller shows them to the user.
    QStringList warnings;

    explicit operator bool() const { return value.has_value(); }
};
