#pragma once

#include "FileOutcome.h"
#include "ReplacingFile.h"

#include <QByteArray>
#include <QIODevice>

// Writes a file so that the old one survives any failure (disk full, folder not writable, the
// program dying midway): `write` fills a temporary file beside the file the name leads to
// (through its links), which replaces that file only once it is written whole (see
// ReplacingFile, which the batch's outputs use too). `write` returns what it found wrong, if
// anything; a failed write of the device's says why in the system's words ("No space left on
// device"). The file replaced keeps its permission bits, without set-user-ID or set-group-ID.
// A folder, a FIFO or a device is refused.
SaveProblem saveWhole(const QString& fileName, const std::function<SaveProblem(QIODevice&)>& write,
                      Durability durability = Durability::WaitForDisk);

// The whole content of a regular file, or the reason it cannot be read (in `problem`): a
// folder, a pipe or a device is refused at once, and so is a file larger than `memoryBytes`,
// with its size.
std::optional<QByteArray> readWhole(const QString& fileName, double memoryBytes, QString& problem);

// The size of a regular file; none for anything else, or a file that cannot be looked at.
std::optional<qint64> regularFileSize(const QString& fileName);

// The file name as messages show it.
QString shownName(const QString& fileName);
