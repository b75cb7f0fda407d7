#pragma once

#include <QStringList>

// The exit statuses of the batch program.
enum BatchExit { batchDone = 0, batchBadInput = 1, batchCheckFailed = 2 };

// Runs `mirelo --batch` with the given arguments (the program's name first) through the same
// document commands as the window, with no display: options and tool from the flags, the path
// from the face and edges named, then the compute, the check and the output files. Errors go
// to the error stream as one line naming the flag or the file; nothing is written then.
int runBatch(const QStringList& arguments);
