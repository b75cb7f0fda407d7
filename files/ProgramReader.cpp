#include "ProgramReader.h"

#include "ComputeProgress.h"
#include "FileAccess.h"
#include "ProgramInterpreter.h"
#include "ProgramNumber.h"
#include "ProgramWords.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Lines between two looks at the progress and the cancel: often enough for a smooth bar,
// rare enough to cost nothing.
constexpr int linesPerTick = 4096;
// A line that moves takes a few bytes at least: no more moves than this are reserved per byte
// of text, so that a file of empty lines reserves little.
constexpr qsizetype bytesPerReservedMove = 8;

// Why a read stopped, and where.
struct Stop
{
    int line = 0;
    int lineNumber = -1;
    QString text;
    bool cancelled = false;
};

// Shows progress from begin to end, whatever way the read ends.
class ProgressScope
{
public:
    explicit ProgressScope(ComputeProgress* shownOn) : progress(shownOn)
    {
        if (progress)
            progress->begin(1000);
    }
    ~ProgressScope()
    {
        if (progress)
            progress->end();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ComputeProgress* progress;
};

// The first character of a line that is not a blank; the line's end when there is none.
const char* firstNonBlank(const char* at, const char* end)
{
    while (at != end && isProgramBlank(*at))
        ++at;
    return at;
}

qsizetype lineCount(QByteArrayView text)
{
    qsizetype lines = 1;
    if (text.isEmpty())
        return lines;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();
         (at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)))); ++at)
        ++lines;
    return lines;
}

JointProgram readLines(QByteArrayView text, const ReadControl& control, const JointValues& start)
{
    JointProgram program;
    program.start = start;
    program.moves.reserve(static_cast<std::size_t>(
        std::min(lineCount(text), text.size() / bytesPerReservedMove + 1)));
    ProgramInterpreter interpreter(program);
    LineWords words;
    // Editors on Windows may open the file with a UTF-8 byte order mark: no part of the program.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    bool opened = false;
    bool anyWord = false;
    int line = 0;
    for (const char* at = begin;; ++at) {
        // A last line end opens no line of its own.
        if (at == end && line > 0)
            break;
        if (line == std::numeric_limits<int>::max())
            throw Stop{line, -1, QStringLiteral("the program has more lines than can be read"),
                       false};
        ++line;
        const char* lineEnd;
        if (const char* first = firstNonBlank(at, end); first != end && *first == '%') {
            if (anyWord || opened)
                return program;
            opened = true;
            const void* newline = std::memchr(first, '\n', std::size_t(end - first));
            lineEnd = newline ? static_cast<const char*>(newline) : end;
        } else {
            try {
                lineEnd = words.read(at, end);
                anyWord = anyWord || words.any();
                if (interpreter.run(words, line))
                    return program;
            } catch (const ProgramFault& fault) {
                throw Stop{line, words.number(), fault.text, false};
            }
        }
        if (line % linesPerTick == 0) {
            if (control.progress)
                control.progress->advance(
                    static_cast<int>((lineEnd - begin) * 1000 / (end - begin)));
            if (control.cancelRequested && control.cancelRequested())
                throw Stop{line, -1, QString(), true};
        }
        if (lineEnd == end)
            break;
        at = lineEnd;
    }
    throw Stop{line, -1,
               opened
                   ? QStringLiteral("the program opened with % ends with no closing %, M2 or M30")
                   : QStringLiteral("the program ends with no M2, M30 or closing %"),
               false};
}

QString problemText(const QString& fileName, const Stop& stop)
{
    QString where = fileName.isEmpty()
        ? QStringLiteral("Line %1").arg(stop.line)
        : QStringLiteral("Cannot read %1, line %2").arg(fileName).arg(stop.line);
    if (stop.lineNumber >= 0)
        where += QStringLiteral(" (N%1)").arg(stop.lineNumber);
    return QStringLiteral("%1: %2.").arg(where, stop.text);
}

ReadResult<JointProgram> readNamed(QByteArrayView text, const ReadControl& control,
                                   const JointValues& start, const QString& fileName)
{
    ReadResult<JointProgram> result;
    try {
        ProgressScope progress(control.progress);
        result.value = readLines(text, control, start);
    } catch (const Stop& stop) {
        result.cancelled = stop.cancelled;
        result.problem = stop.cancelled ? QStringLiteral("cancelled") : problemText(fileName, stop);
    } catch (const std::bad_alloc&) {
        result.problem = fileName.isEmpty()
            ? QStringLiteral("There is not enough memory to read the program.")
            : QStringLiteral("Cannot read %1: there is not enough memory.").arg(fileName);
    }
    return result;
}

} // namespace

ReadResult<JointProgram> readJointProgramText(QByteArrayView text, const ReadControl& control,
                                              const JointValues& start)
{
    return readNamed(text, control, start, QString());
}

ReadResult<JointProgram> readJointProgramFile(const QString& fileName, const ReadControl& control,
                                              const JointValues& start)
{
    QString problem;
    const std::optional<QByteArray> text = readWhole(fileName, control.memoryBytes, problem);
    if (!text)
        return {std::nullopt, problem, false, {}};
    return readNamed(*text, control, start, shownName(fileName));
}
