#pragma once

#include "SimulationRecord.h"

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

// Records and texts the file tests share.
namespace filerecords {

// The record of the document at start-up after a New with the given part: the defaults of the
// machine, its tool and the path, nothing computed.
SimulationRecord startupRecord(const QString& partFileName);

// A computed record: three points with their axes and one joint row each, with values that
// exercise the number format (exponents, six-digit rounding, negative zero).
SimulationRecord computedRecord();

// What a value written and read again becomes: its "%g" rounding to six digits.
double sixDigits(double value);
// The record as it reads back: every value rounded, the axes made unit.
SimulationRecord roundedRecord(SimulationRecord record);

// Checks that a read record is the expected one: directions to the last bits of rounding (the
// reader and the test make them unit in different steps), every other value exactly.
void expectSameRecord(SimulationRecord read, const SimulationRecord& expected);
void expectSameDirections(std::vector<Triple>& read, const std::vector<Triple>& expected);

// The text a record is written as.
QByteArray simulationText(const SimulationRecord& record);

// Lowers the largest file this process may write while it lives, as a full disk would stop a
// write (the write fails with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace filerecords
