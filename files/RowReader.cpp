/*
 * Turns text into checked numbers, directions and rows, giving up at the first value that does not
 * fit. The steps sit in layers: value() runs one scanner step and stops on failure, number(),
 * integer() and whole() say which kind is wanted, and the triples and row loops build on those. A
 * refusal travels as a thrown Stop up to run(), which makes it the result's problem. Values are
 * taken strictly in file order, so callers must ask for them in that order, and count() must come
 * before the row loops.
 */
#include "RowReader.h"

#include "ComputeProgress.h"
#include "MemoryBudget.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows between two looks at the progress: often enough for a smooth bar, rare enough to cost
// nothing.
constexpr unsigned rowsPerTick = 4096;

} // namespace

RowReader::RowReader(QByteArrayView text, const ReadControl& readControl)
    : scanner(text)
    , control(readControl)
{
    // The scale is 1000 because tick() reports scanner.perMille(). The pointer may be null, and
    // then nothing is shown.
    if (control.progress)
        control.progress->begin(1000);
}

RowReader::~RowReader()
{
    // Runs after a stop too: run() holds the reader inside its try block, so a thrown Stop unwinds
    // through here and ends what the constructor began.
    if (control.progress)
        control.progress->end();
}

void RowReader::stop(const QString& text) const
{
    throw Stop{scanner.line(), text, false};
}

void RowReader::warn(const QString& text)
{
    // Twelve warnings give ten kept and warningsLeftOut = 2, which run() adds as one closing line.
    if (warnings.size() < warningsKept)
        warnings.push_back({scanner.line(), text, false});
    else
        ++warningsLeftOut;
}

QString RowReader::problemText(const QString& fileName, const Stop& stop)
{
    const QString where = fileName.isEmpty()
        ? QStringLiteral("Line %1").arg(stop.line)
        : QStringLiteral("Cannot read %1, line %2").arg(fileName).arg(stop.line);
    return QStringLiteral("%1: %2.").arg(where, stop.text);
}

QString RowReader::warningText(const QString& fileName, const Stop& warning)
{
    // The file did read: it is named without "Cannot read".
    const QString where = fileName.isEmpty()
        ? QStringLiteral("Line %1").arg(warning.line)
        : QStringLiteral("%1, line %2").arg(fileName).arg(warning.line);
    return QStringLiteral("%1: %2.").arg(where, warning.text);
}

QString RowReader::named(const char* what, int row)
{
    // Row 0 means the value belongs to no numbered row: "max_iter" stays as it is, while "joint
    // row" with 3 becomes "joint row 3".
    return row == 0 ? QLatin1String(what)
                    : QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(row);
}

template <class T, class Parse>
T RowReader::value(const char* kind, const char* what, int row, Parse parse)
{
    T v{};
    // stop() does not return, so v is handed back only when parse has succeeded. The texts go in
    // with one arg call, so a percent sign in the scanner's problem is not taken for a place to
    // fill.
    if (!parse(v))
        stop(QStringLiteral("expected %1 (%2), %3")
                 .arg(QLatin1String(kind), named(what, row), scanner.problem()));
    return v;
}

void RowReader::labelledLine(const char* what, QByteArrayView& label, QByteArrayView& values)
{
    if (!scanner.labelledLine(label, values))
        stop(QStringLiteral("expected %1 (a label ending in \"=\"), %2")
                 .arg(QLatin1String(what), scanner.problem()));
}

void RowReader::label(const char* what)
{
    if (!scanner.skipWord())
        stop(QStringLiteral("expected a label (%1), %2")
                 .arg(QLatin1String(what), scanner.problem()));
}

double RowReader::number(const char* what, int row)
{
    return value<double>("a number", what, row,
                         [this](double& v) { return scanner.readNumber(v); });
}

int RowReader::integer(const char* what)
{
    return value<int>("a whole number", what, 0, [this](int& v) { return scanner.readInt(v); });
}

unsigned long RowReader::whole(const char* what)
{
    return value<unsigned long>("a whole number from 0 up", what, 0,
                                [this](unsigned long& v) { return scanner.readUnsigned(v); });
}

Triple RowReader::triple(const char* what, int row)
{
    Triple t;
    t.x = number(what, row);
    t.y = number(what, row);
    t.z = number(what, row);
    return t;
}

Triple RowReader::direction(const char* what)
{
    return unit(triple(what), what, 0);
}

Triple RowReader::unit(Triple v, const char* what, int row) const
{
    // Scaled by the largest component first, so that neither tiny nor huge ones under- or
    // overflow on the way to the length.
    const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (largest == 0.0)
        stop(QStringLiteral("%1 has length zero and gives no direction").arg(named(what, row)));
    v = {v.x / largest, v.y / largest, v.z / largest};
    // For example {3e200, 0, 4e200} is scaled to {0.75, 0, 1}, has length 1.25 here and comes out
    // as {0.6, 0, 0.8}.
    const double length = std::hypot(v.x, v.y, v.z);
    return {v.x / length, v.y / length, v.z / length};
}

void RowReader::within(const SettingRange& range, const char* what, double value,
                       const QString& shown) const
{
    if (range.contains(value))
        return;
    // The first character is read, so range.unit must point to a string; an empty one leaves no
    // stray space after the upper limit.
    const QString unit = *range.unit ? QStringLiteral(" ") + QLatin1String(range.unit) : QString();
    stop(QStringLiteral("%1 %2 is outside the range of the %3, %4 to %5%6")
             .arg(QLatin1String(what), shown, QLatin1String(range.name),
                  QString::number(range.low, 'g', 15), QString::number(range.high, 'g', 15), unit));
}

double RowReader::number(const char* what, const SettingRange& range)
{
    const double v = number(what);
    within(range, what, v, QString::number(v, 'g', 6));
    return v;
}

int RowReader::integer(const char* what, const SettingRange& range)
{
    const int v = integer(what);
    within(range, what, v, QString::number(v));
    return v;
}

unsigned long RowReader::whole(const char* what, const SettingRange& range)
{
    const unsigned long v = whole(what);
    within(range, what, double(v), QString::number(v));
    return v;
}

Triple RowReader::triple(const char* what, const SettingRange& range)
{
    // A braced list is evaluated from left to right, so x, y and z take their numbers in file
    // order; ordinary function arguments would not promise that.
    return {number(what, range), number(what, range), number(what, range)};
}

Triple RowReader::direction(const char* what, const SettingRange& range)
{
    return unit(triple(what, range), what, 0);
}

int RowReader::count(const char* what, int shortestRow)
{
    const int n = value<int>("a count", what, 0, [this](int& v) { return scanner.readInt(v); });
    if (n < 0)
        stop(QStringLiteral("the count %1 (%2) is negative").arg(n).arg(QLatin1String(what)));
    // With 100 bytes left and 11 a row, 9 rows pass and 10 stop. This is only an upper bound,
    // taken before memory is reserved; a text that still runs short stops at the row concerned.
    if (n > scanner.remaining() / shortestRow)
        stop(QStringLiteral("the count %1 (%2) is more rows than the rest of the file holds")
                 .arg(n)
                 .arg(QLatin1String(what)));
    // The text stays in memory while its rows are read.
    const double text = double(scanner.length());
    // Worked out in double, so that a large count times the row size cannot overflow an integer.
    const double rows = double(n) * control.bytesPerRow;
    if (text + rows > control.memoryBytes)
        stop(QStringLiteral("the count %1 (%2) is more rows than this computer can hold: about %3 "
                            "with the file's %4, where it has %5")
                 .arg(n)
                 .arg(QLatin1String(what), shownSize(rows), shownSize(text),
                      shownSize(control.memoryBytes)));
    return n;
}

void RowReader::tick()
{
    if (++rowsSinceTick < rowsPerTick)
        return;
    rowsSinceTick = 0;
    if (control.progress)
        control.progress->advance(scanner.perMille());
    // A cancel leaves by the same throw as an error. Its text is empty because run() puts
    // "cancelled" in its place and returns no value.
    if (control.cancelRequested && control.cancelRequested())
        throw Stop{scanner.line(), QString(), true};
}

void RowReader::pointRows(int n, std::vector<Triple>& points, std::vector<Triple>& normals)
{
    // n must be one that count() has passed: a negative one would turn into a huge size here.
    points.reserve(static_cast<std::size_t>(n));
    normals.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        points.push_back(triple("point", i + 1));
        // unit() is called directly because direction() passes no row number, and the stop could
        // not name the point.
        normals.push_back(unit(triple("point", i + 1), "the tool axis of point", i + 1));
        tick();
    }
}

void RowReader::jointRows(int n, std::vector<JointValues>& rows)
{
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        JointValues row;
        row.x = number("joint row", i + 1);
        row.y = number("joint row", i + 1);
        row.z = number("joint row", i + 1);
        row.aDeg = number("joint row", i + 1);
        row.cDeg = number("joint row", i + 1);
        rows.push_back(row);
        tick();
    }
}
