#pragma once

#include "FileOutcome.h"
#include "SettingRanges.h"
#include "SimulationRecord.h"
#include "TextScanner.h"

#include <vector>

// The reading steps the three files share, on top of the scanner: each value in its place or
// a stop naming the line, counts checked against what the rest of the file can hold, tool axes
// made unit, and progress shown (and cancelling served) every few thousand rows.
class RowReader
{
public:
    // Why a read stopped, or what it passed over; turned into the result's texts by run().
    struct Stop
    {
        int line = 0;
        QString text;
        bool cancelled = false;
    };

    RowReader(QByteArrayView text, const ReadControl& readControl);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // A label: one word, not compared with anything.
    void label(const char* what);
    // Passes over an optional label that older files do not have; true when it is there.
    bool optionalLabel(const char* label) { return scanner.skipWordIf(QByteArrayView(label)); }
    // The rest of the current line, trimmed of its line end.
    QByteArrayView restOfLine() { return scanner.restOfLine(); }
    // Whether the next word is a label of the form "name=" rather than a value.
    bool nextIsLabel() { return scanner.nextIsLabel(); }
    // A line "name= values": its label up to the "=" and the rest of the line; what it is
    // for (`what`) names it in the stop when the next word is no such label.
    void labelledLine(const char* what, QByteArrayView& label, QByteArrayView& values);
    // A finite number; `row`, from 1, names the row it belongs to in a stop.
    double number(const char* what, int row = 0);
    int integer(const char* what);
    unsigned long whole(const char* what);
    Triple triple(const char* what, int row = 0);
    // Three numbers made into a unit direction; a zero one is refused.
    Triple direction(const char* what);
    // The same, each refused outside the range a dialog or a flag would allow, naming the value
    // and the range (a direction's range is that of its components before it is made unit).
    double number(const char* what, const SettingRange& range);
    int integer(const char* what, const SettingRange& range);
    unsigned long whole(const char* what, const SettingRange& range);
    Triple triple(const char* what, const SettingRange& range);
    Triple direction(const char* what, const SettingRange& range);
    // A row count whose rows, at `shortestRow` bytes each, fit in the rest of the file.
    int count(const char* what, int shortestRow);
    // `n` rows of a point and its tool axis.
    void pointRows(int n, std::vector<Triple>& points, std::vector<Triple>& normals);
    // `n` rows of five joint values.
    void jointRows(int n, std::vector<JointValues>& rows);
    bool atEnd() { return scanner.atEnd(); }

    // Stops the read at the line of the word read last.
    [[noreturn]] void stop(const QString& text) const;
    // Notes something the read passed over, at the line of the word read last.
    void warn(const QString& text);

    // The result of a read that `read` carries out, with the file named in its problem.
    template <class T, class Read>
    static ReadResult<T> run(QByteArrayView text, const ReadControl& control,
                             const QString& fileName, Read read)
    {
        ReadResult<T> result;
        try {
            RowReader reader(text, control);
            result.value = read(reader);
            for (const Stop& warning : reader.warnings)
                result.warnings << warningText(fileName, warning);
            if (reader.warningsLeftOut > 0)
                result.warnings
                    << QStringLiteral("%1 more such warnings.").arg(reader.warningsLeftOut);
        } catch (const Stop& stop) {
            result.cancelled = stop.cancelled;
            result.problem =
                stop.cancelled ? QStringLiteral("cancelled") : problemText(fileName, stop);
        }
        return result;
    }

    // The shortest text of a point row ("0 0 0 0 0 1") and of a joint row ("0 0 0 0 0").
    static constexpr int shortestPointRow = 11;
    static constexpr int shortestJointRow = 9;

private:
    template <class T, class Parse>
    T value(const char* kind, const char* what, int row, Parse parse);
    // The unit direction of v; a zero v stops the read, naming it by `what` and `row`.
    Triple unit(Triple v, const char* what, int row) const;
    static QString named(const char* what, int row);
    // Stops the read when `value`, written as `shown`, lies outside `range`.
    void within(const SettingRange& range, const char* what, double value,
                const QString& shown) const;
    // Shows progress and serves a cancel every few thousand rows.
    void tick();
    static QString problemText(const QString& fileName, const Stop& stop);
    static QString warningText(const QString& fileName, const Stop& warning);

    TextScanner scanner;
    const ReadControl& control;
    unsigned rowsSinceTick = 0;
    // The first few warnings, and how many came after them: a file may hold any number.
    static constexpr std::size_t warningsKept = 10;
    std::vector<Stop> warnings;
    std::size_t warningsLeftOut = 0;
};
