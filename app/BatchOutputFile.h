#pragma once

#include "BatchFileDevice.h"
#include "BatchResolvedFile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// One output file of a batch run. Its bytes go to a temporary file in the folder of the file
// they replace (the end of the name's links, so that a link stays a link), which takes that
// file's place only when the run commits. Unlike QSaveFile it does not wait for the disk to
// hold the bytes before the rename: a run can write its outputs again from its inputs, and on
// this kind of disk the wait took longer than computing a million poses.
// Each step gives the system's reason when it fails, and leaves the files as they were.
class BatchOutputFile
{
public:
    // Makes the temporary file beside `target`, which is a regular file or no file yet.
    static std::variant<std::unique_ptr<BatchOutputFile>, QString> create(const ResolvedFile& target);
    // Removes the temporary file unless it took the target's place.
    ~BatchOutputFile();
    BatchOutputFile(const BatchOutputFile&) = delete;
    BatchOutputFile& operator=(const BatchOutputFile&) = delete;

    QIODevice& device() { return *writer; }
    // Why writing went wrong, if it did.
    std::optional<QString> writeFailure() const;

    // Closes the temporary file with the permissions of the file it replaces, less setuid and
    // setgid, or with those the umask leaves for a new file.
    std::optional<QString> finish();
    // Gives the file being replaced, when there is one, a second name to come back from.
    std::optional<QString> keepOld();
    // Renames the temporary file over the target.
    std::optional<QString> replace();
    // Undoes replace() after keepOld(): the old file back under its name, or the new file
    // removed when there was none.
    std::optional<QString> restore();
    // Removes the old file's second name, if it still has one.
    void dropOld();
    // Where the old file stays when restore() could not put it back; empty otherwise.
    const QByteArray& strandedName() const { return stranded; }

private:
    BatchOutputFile(const QByteArray& target, const QByteArray& temporary, int descriptor);

    QByteArray target;
    QByteArray temporary;
    QByteArray kept;
    QByteArray stranded;
    int descriptor;
    std::unique_ptr<BatchFileDevice> writer;
    bool replaced = false;
};
