#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>
#include <variant>

// The file a name stands for once every symbolic link on the way is followed, at the end of a
// chain of links as in a folder of the name: what a batch run compares to tell whether two
// names are one file, and where it writes an output so that a link stays a link.
struct ResolvedFile
{
    // Absolute, with no link and no "." or ".." left: the file itself, or, when it does not
    // exist yet, its name in its real folder.
    QByteArray path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;

    // One file: the same device and inode (a hard link is the same file too), or, for files
    // still to be made, the same path.
    bool isSameFile(const ResolvedFile& other) const;
};

// Follows the links of `name` to their end; the system's reason when that cannot be done (a
// folder on the way is missing, the links loop).
std::variant<ResolvedFile, QString> resolveFile(const QString& name);

// Why a file that exists cannot take a written file's bytes (a folder, a FIFO, a socket, a
// device); none for a regular file or a file still to be made.
std::optional<QString> notRegularFile(const ResolvedFile& file);
