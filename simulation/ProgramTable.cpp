/*
 * Turns a program file into joint rows for playing and checking, and words the result for the
 * status bar. The file is first read into moves, the moves are then cut into rows at the step, and
 * the rows are last split into joint values and program lines. One ReadControl goes through both
 * reading stages, so the memory limit and a cancel hold for the two of them. A stage that fails
 * ends the reading with its problem and no table.
 */
#include "ProgramTable.h"

#include "FileAccess.h"
#include "GCode.h"
#include "ProgramReader.h"
#include "ProgramRows.h"
#include "ProgramTime.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <limits>

namespace {

// A run time beyond this (about two million years) is no time a machine runs: it is not shown.
constexpr double longestRunMinutes = 1e12;

} // namespace

double bytesPerProgramRow()
{
    return sizeof(ProgramRow) + sizeof(JointRow) + sizeof(ProgramLine) + sizeof(JointValues);
}

ReadResult<ProgramTable> readProgramTable(const QString& fileName, double stepMm,
                                          const RapidRates& rapidRates, ReadControl control)
{
    // Set before the first stage, because the same control is handed to both and the row limit
    // below divides by this value.
    control.bytesPerRow = bytesPerProgramRow();
    ReadResult<JointProgram> program = readJointProgramFile(fileName, control);
    if (!program)
        return {std::nullopt, program.problem, program.cancelled, {}};
    // The program's moves stay in memory while the rows are made: what is left is the rows'.
    const double movesBytes = double(program.value->moves.size()) * sizeof(ProgrammedMove)
        + double(program.value->arcs.size()) * sizeof(ArcPath);
    // The animation numbers its frames with an int, whatever memory the computer has.
    const long long mostRows = static_cast<long long>(
        std::min(std::max(0.0, control.memoryBytes - movesBytes) / control.bytesPerRow,
                 double(std::numeric_limits<int>::max())));
    // With 1,000,000 bytes allowed, 200,000 taken by the moves and 400 per row, mostRows is 2000.
    // Moves that already exceed the allowance give 0 rows, not a negative count.
    ReadResult<std::vector<ProgramRow>> rows =
        programRows(*program.value, stepMm, mostRows, control);
    if (!rows) {
        // A failure gets the file's name put in front of its reason; the text of a cancelled run
        // is passed on unchanged.
        const QString problem = rows.cancelled
            ? rows.problem
            : QStringLiteral("Cannot read %1: %2").arg(shownName(fileName), rows.problem);
        return {std::nullopt, problem, rows.cancelled, {}};
    }
    // The table is built while the moves and the program rows are still held, so its allocations
    // can fail here too; that becomes a problem text instead of an exception for the caller.
    try {
        ProgramTable table;
        table.moves = program.value->moves.size();
        // Written as "less than" so that an infinite or undefined time fails the test as well and
        // leaves the minutes unset.
        if (const double minutes = programRunMinutes(*program.value, rapidRates);
            minutes < longestRunMinutes)
            table.minutes = minutes;
        table.rows.reserve(rows.value->size());
        table.lines.reserve(rows.value->size());
        // Both lists grow in the same pass, which keeps lines[i] the line of rows[i]. Rows cut
        // from one move share its index, and so repeat its line.
        for (const ProgramRow& row : *rows.value) {
            const JointValues& joints = row.joints;
            table.rows.push_back({joints.x, joints.y, joints.z, joints.aDeg, joints.cDeg});
            const ProgrammedMove& move = program.value->moves[row.move];
            table.lines.push_back({move.line, move.lineNumber});
        }
        return {std::move(table), QString(), false, {}};
    } catch (const std::bad_alloc&) {
        return {std::nullopt,
                QStringLiteral("Cannot read %1: there is not enough memory for %2 rows.")
                    .arg(shownName(fileName))
                    .arg(rows.value->size()),
                false,
                {}};
    }
}

QString programTableSummary(const QString& fileName, const ProgramTable& table, double stepMm)
{
    // In the document's translation context, as the compute's summary on the same line.
    const auto translated = [](const char* text) {
        // QT_TRANSLATE_NOOP only marks a text for extraction and returns it as it is; the lookup
        // happens here. The context must be the same in both places, or no translation is found.
        return QCoreApplication::translate("MireloDoc", text);
    };
    const QString moves = translated(table.moves == 1 ? QT_TRANSLATE_NOOP("MireloDoc", "%1 move")
                                                      : QT_TRANSLATE_NOOP("MireloDoc", "%1 moves"))
                              .arg(table.moves);
    const QString rows =
        translated(table.rows.size() == 1 ? QT_TRANSLATE_NOOP("MireloDoc", "%1 row")
                                          : QT_TRANSLATE_NOOP("MireloDoc", "%1 rows"))
            .arg(table.rows.size());
    // The texts go into a single arg call, which replaces all the markers in one pass: a "%2"
    // inside a file name is not taken for a marker.
    const QString read = stepMm > 0.0
        ? translated(QT_TRANSLATE_NOOP("MireloDoc", "Read %1: %2, %3 at a step of %4 mm"))
              .arg(shownName(fileName), moves, rows, QString::number(stepMm))
        : translated(QT_TRANSLATE_NOOP("MireloDoc", "Read %1: %2, %3 at the programmed end points"))
              .arg(shownName(fileName), moves, rows);
    if (!table.minutes)
        return read;
    return read
        + translated(QT_TRANSLATE_NOOP("MireloDoc", "; estimated run time %1"))
              .arg(runTimeText(*table.minutes));
}
