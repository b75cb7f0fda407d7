#pragma once

#include "FileDevice.h"
#include "ResolvedFile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Whether a file that replaces another waits for the disk to hold its bytes before it takes the
// other's name. Waiting costs a disk flush per file; not waiting risks, should the machine lose
// power in the next seconds, a file of the new name that is empty or cut.
enum class Durability {
    // The window's saves: the file may be the user's only copy of an afternoon's work.
    WaitForDisk,
    // A batch run's outputs: the run can write them again from its inputs, and on this kind
    // of disk the wait took longer than computing a million poses.
    NoWait,
};

// A file written whole before it replaces the one of its name. Its bytes go to a temporary
// file in the folder of the file they replace (the end of the name's links, so that a link
// stays a link), which takes that file's place only at replace(). Each step gives the system's
// reason when it fails, and leaves the files as they were.
class ReplacingFile
{
public:
    // Makes the temporary file beside `target`, which is a regular file or no file yet.
    static std::variant<std::unique_ptr<ReplacingFile>, QString> create(const ResolvedFile& target,
                                                                        Durability durability);
    // Removes the temporary file unless it took the target's place.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    QIODevice& device() { return *writer; }
    // Why writing went wrong, if it did.
    std::optional<QString> writeFailure() const;

    // Closes the temporary file with the permissions of the file it replaces, less setuid and
    // setgid, or with those the umask leaves for a new file; with Durability::WaitForDisk,
    // once the disk holds its bytes.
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
    ReplacingFile(const QByteArray& targetName, const QByteArray& temporaryName, int openDescriptor,
                  Durability storing);

    QByteArray target;
    QByteArray temporary;
    QByteArray kept;
    QByteArray stranded;
    int descriptor;
    Durability durability;
    std::unique_ptr<FileDevice> writer;
    bool replaced = false;
};
