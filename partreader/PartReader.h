#pragma once

#include <TopoDS_Shape.hxx>

#include <QString>
#include <QStringList>

class PartReadProgress;

// Why a part file gave no shape.
enum class PartReadError {
    None,          // the shape was read
    NoSuchFile,    // missing, or cannot be opened (permission denied)
    Empty,         // no byte in it
    NotPartFile,   // neither a B-rep nor a STEP file
    Damaged,       // a part file the reader cannot read whole, or that made it crash
    TookTooLong,   // stopped at the time limit
    TooLarge,      // stopped at the memory limit
    Cancelled,     // stopped by the user
    NoReader,      // the reader program could not be started
    NotRegularFile // a folder, a FIFO, a device: refused without being opened for reading
};

// A part read from a file: the shape, meshed for display, or why there is none.
struct PartReadResult
{
    TopoDS_Shape shape;
    PartReadError error = PartReadError::None;
    // When there is no shape: what went wrong, in the user's words, naming the file.
    QString message;
    // When the shape fails the kernel's check: what fails, in the user's words. It is shown
    // anyway; the user is told.
    QString warning;

    bool ok() const { return error == PartReadError::None; }
};

// The bounds a reading runs within.
struct PartReadLimits
{
    int timeLimitMs;
    qint64 memoryLimitMb;
};

// Whether the reader meshes the shape for display; a program that shows nothing saves the time.
enum class PartMeshing { ForDisplay, None };

// A minute, and half of the machine's memory.
PartReadLimits defaultPartReadLimits();

// Reads a B-rep or STEP part file in the reader process, under the limits, and returns the
// shape with a triangulation on every face (unless `meshing` says none): displaying it meshes
// nothing more. `progress`
// may be null; when set, it is told each step and asked for Cancel every 50 ms, and Cancel
// stops the reader at once. The file's kind is told by its content, not by its suffix.
PartReadResult readPartGuarded(const QString& fileName, PartReadProgress* progress,
                               const PartReadLimits& limits = defaultPartReadLimits(),
                               PartMeshing meshing = PartMeshing::ForDisplay);

// The reader program started by readPartGuarded: the one set here when not empty, otherwise
// "mirelo-part-reader" beside the running program, otherwise the one of this build's run folder
// (for programs, such as tests, that run from elsewhere). The extra arguments go before the
// usual ones; the tests pass the reader's fault simulation that way.
void setPartReaderProgram(const QString& program, const QStringList& extraArguments = {});
QString partReaderProgram();
