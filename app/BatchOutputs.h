#pragma once

#include "FileOutcome.h"
#include "ReplacingFile.h"
#include "ResolvedFile.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A file the run reads, which no output may be.
struct BatchInput
{
    const char* flag;
    QString fileName;
};

// The output files of a run, committed all together or not at all. Each is checked and opened
// at once, so that a name that cannot be written is refused before the run computes: it may
// not be a folder or another kind of file that is not a regular one, nor the same file as an
// input or as another output (compared as the system sees files, through every link). They
// are written to temporary files and put in place only when every one is whole; should one
// of them fail to take its place, those already in place are undone. Throws BatchError.
class BatchOutputs
{
public:
    explicit BatchOutputs(const std::vector<BatchInput>& inputs);

    // The file for the flag, opened for writing.
    QIODevice& open(const char* flag, const QString& fileName);
    // Fails the run when writing the flag's file went wrong.
    void written(const char* flag, const SaveProblem& problem);
    // Puts every file in place.
    void commit();

private:
    // A file of the run, by the flag that names it.
    struct Named
    {
        QString flag;
        QString fileName;
        ResolvedFile file;
        QString shown() const { return flag + QLatin1Char(' ') + fileName; }
    };
    struct Output
    {
        Named name;
        std::unique_ptr<ReplacingFile> file;
    };
    Output& outputOf(const char* flag);
    [[noreturn]] void fail(const Output& output, const QString& reason) const;
    // Undoes the renames of the first `count` outputs; what could not be undone.
    QString undoReplaced(std::size_t count);

    std::vector<Named> inputs;
    std::vector<Output> outputs;
};

// A fault of the run's input, in one line naming the flag or the file.
struct BatchError
{
    QString message;
};
