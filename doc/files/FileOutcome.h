#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ComputeProgress;

// What a save reports: nothing when the file was written whole, otherwise a text for the user
// that names the file and what went wrong (the old file is then as it was).
using SaveProblem = std::optional<QString>;

// How a long read shows how far it has come and learns that the user stopped it. Both are
// asked every few thousand rows; either may be left out.
struct ReadControl
{
    // Begun with 1000 steps, advanced to the thousandths of the file read, ended once.
    ComputeProgress* progress = nullptr;
    // True once the user wants the read stopped.
    std::function<bool()> cancelRequested;
};

// What a read gives: the file's whole content, or why there is none. A read that fails
// leaves nothing half made behind, so the caller's data stays as it was.
template <class T>
struct ReadResult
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
