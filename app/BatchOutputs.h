#pragma once

#include "BatchOutputFile.h"

#include <QString>

#include <memory>
#include <vector>

// The output files of a run. Each is opened at once, so that a name that cannot be written is
// refused before the run computes; they are written to temporary files and put in place
// together only when every one is whole. Throws BatchError.
class BatchOutputs
{
public:
    // `inputFile` may not be overwritten by any output.
    explicit BatchOutputs(const QString& inputFile);

    // The file for the flag, opened for writing; the same file may not be named twice.
    QIODevice& open(const char* flag, const QString& fileName);
    // Fails the run when writing the flag's file went wrong.
    void written(const char* flag, bool ok);
    // Puts every file in place.
    void commit();

private:
    struct Output
    {
        QString flag;
        QString fileName;
        std::unique_ptr<BatchOutputFile> file;
    };
    Output& outputOf(const char* flag);

    QString inputPath;
    std::vector<Output> outputs;
};

// A fault of the run's input, in one line naming the flag or the file.
struct BatchError
{
    QString message;
};
