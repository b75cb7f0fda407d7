#pragma once

#include <QString>
#include <QTemporaryFile>

// An output file of a batch run, written under a temporary name in its folder and renamed over
// the named file when whole, so that a run that fails leaves the old file as it was. Unlike
// QSaveFile it does not wait for the disk to hold the bytes before the rename: a run can write
// its outputs again from its inputs, and on this kind of disk the wait took longer than
// computing a million poses.
class BatchOutputFile
{
public:
    explicit BatchOutputFile(const QString& fileName);

    // Creates the temporary file; false with errorString() when the folder cannot take it.
    bool open();
    QIODevice& device() { return temporary; }
    // Puts the bytes in place under the file's name, with the old file's permissions or, for a
    // new file, those the user's umask leaves; false with errorString() when that failed.
    bool commit();
    QString errorString() const;

private:
    QString target;
    QTemporaryFile temporary;
    QString failure;
};
