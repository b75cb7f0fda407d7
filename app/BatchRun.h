#pragma once

#include <QStringList>

#include <functional>

// The exit statuses of the batch program.
enum BatchExit { batchDone = 0, batchBadInput = 1, batchCheckFailed = 2 };

// Runs `mirelo --batch` with the given arguments (the program's name first) through the same
// compute steps and edits as the window's document, with no display: options and tool from the
// flags, the path from the face and edges named, then the compute, the check and the output
// files. Errors go to the error stream as one line naming the flag or the file; nothing is
// written then. `ended`, when given, is called with the exit status of a run that went to its
// end, once its files are in place and before its poses are released: a program about to exit may
// end there, since the system takes a process's memory back at once, where releasing a million
// poses piece by piece takes longer than writing them.
int runBatch(const QStringList& arguments, const std::function<void(int)>& ended = {});
