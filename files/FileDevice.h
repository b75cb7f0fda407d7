#pragma once

#include <QIODevice>

// Writes straight to a file descriptor it does not own, and keeps the system's reason when a
// write fails: Qt's file devices report a write that stopped part way (as on a full disk) as
// "Unknown error". The writers hand it blocks of a megabyte, so it needs no buffer of its own.
class FileDevice final : public QIODevice
{
public:
    explicit FileDevice(int openDescriptor);

    // Whether a write failed; errorString() then says why, in the system's words.
    bool failed() const { return failure; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int descriptor;
    bool failure = false;
};
