/*
 * Turns joint rows into an RS274/NGC program and estimates how long that program runs.
 * gcodeRefusal() comes first, since writeGCode() relies on rows and a feed it has accepted. The
 * writer and the estimate each hand a lambda to gcodemoves::walk(), which calls it once per move
 * in program order: one prints the move, the other adds up its time. A move carries only its end
 * point, so the estimate remembers where the last one ended. Nothing is kept between calls.
 */
#include "GCode.h"

#include "GCodeMoves.h"
#include "TextSink.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// A fragment such as "Z = 512 is outside its travel 0 to 500"; gcodeRefusal() puts the pose or the
// safe height in front of it.
QString outsideTravel(char letter, double value, double lower, double upper)
{
    return QStringLiteral("%1 = %2 is outside its travel %3 to %4")
        .arg(QChar::fromLatin1(letter))
        .arg(value)
        .arg(lower)
        .arg(upper);
}

// The words of a comment: parentheses would end it early or nest, which RS274/NGC forbids.
std::string commentText(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
    // A line break inside a file name would end the comment's line and leave the rest to be read
    // as program words, so control characters become spaces.
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean.toStdString();
}

// A comment line of the program.
void comment(TextSink& out, const char* label, const QString& text)
{
    out.put('(');
    // Only the text is cleaned: the label goes out as given and must hold no parentheses itself.
    out.text(label);
    out.text(": ");
    out.text(commentText(text));
    out.put(')');
    out.endLine();
}

// One word of a line: the letter and the number with the program's decimals.
void word(TextSink& out, char letter, double value)
{
    out.put(' ');
    out.put(letter);
    out.fixed(value, gcodeDecimals);
}

// An inverse-time F word: below 1 (a move longer than a minute) with as many more decimals
// as it has leading zeros, so that its time keeps five significant digits.
void inverseTimeWord(TextSink& out, double minutes)
{
    // The time must be above 0, which walk() ensures by its least move time. A move of 8 minutes
    // gives 0.125: one pass of the loop raises the decimals from 4 to 5 and the word reads
    // F0.12500. The limit of 12 decimals ends the loop for extremely long moves.
    const double perMinute = 1.0 / minutes;
    int decimals = gcodeDecimals;
    for (double shown = perMinute; shown < 1.0 && decimals < 12; shown *= 10.0)
        ++decimals;
    out.put(' ');
    out.put('F');
    out.fixed(perMinute, decimals);
}

// The time (minutes) of a feed move from `from` to `to` at a feed per minute.
double perMinuteMinutes(const JointRow& from, const JointRow& to, double feedMmPerMin)
{
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const double linear = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Any linear travel decides the time alone: 3 mm in X with 4 mm in Y is 5 mm, or 0.005 minutes
    // at 1000, however far A and C turn meanwhile.
    if (linear > 0.0)
        return linear / feedMmPerMin;
    // With A and C alone the feed counts as degrees per minute, so 30 and 40 degrees together are
    // 50 degrees. A move that goes nowhere takes 0 minutes.
    const double da = to.aDeg - from.aDeg, dc = to.cDeg - from.cDeg;
    return std::sqrt(da * da + dc * dc) / feedMmPerMin;
}

} // namespace

std::optional<QString> gcodeRefusal(std::span<const JointRow> rows, const TravelLimits& limits,
                                    const GCodeMotion& motion, bool force)
{
    if (rows.empty())
        return QStringLiteral("there is no joint row to write");
    // Written as a negated comparison so that a feed that is not a number is refused too.
    if (!(motion.feedMmPerMin > 0.0) || !std::isfinite(motion.feedMmPerMin))
        return QStringLiteral("the feed rate %1 mm/min is not above 0").arg(motion.feedMmPerMin);
    const double zLower = at(limits.lower, Joint::Z), zUpper = at(limits.upper, Joint::Z);
    const double safeHeight = motion.safeHeightMm.value_or(zUpper);
    if (!std::isfinite(safeHeight))
        return QStringLiteral("the safe height %1 is not a number").arg(safeHeight);
    // Checked over the whole table before `force` is looked at: forcing lifts the travel limits
    // only, never the need for finite numbers.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!isFiniteRow(rows[i]))
            return QStringLiteral("pose %1 holds a value that is not a number").arg(i + 1);
    if (force)
        return std::nullopt;
    if (!withinBounds(safeHeight, zLower, zUpper))
        return QStringLiteral("the safe height ") + outsideTravel('Z', safeHeight, zLower, zUpper);
    // Rows are tried in order, so the message names the first pose outside, counted from 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (Joint j : storedJoints) {
            const double value = rows[i][j];
            const double lower = at(limits.lower, j), upper = at(limits.upper, j);
            if (!withinBounds(value, lower, upper))
                return QStringLiteral("pose %1: ").arg(i + 1)
                    + outsideTravel(jointLetter(j), value, lower, upper);
        }
    }
    return std::nullopt;
}

bool writeGCode(QIODevice& device, const GCodeHeader& header, std::span<const JointRow> rows,
                const TravelLimits& limits, const GCodeMotion& motion, const GCodePlan& plan)
{
    TextSink out(device);
    comment(out, "Mirelo joint program", QStringLiteral("%1 poses").arg(rows.size()));
    comment(out, "part", header.partFile);
    comment(out, "method", header.method);
    comment(out, "settings", header.settings);
    comment(out, "date", header.date);
    const bool inverseTime = motion.feedMode == GCodeFeedMode::InverseTime;
    out.text(inverseTime ? "G21 G90 G93" : "G21 G90 G94");
    out.endLine();

    gcodemoves::walk(rows, limits, motion, plan, [&](const gcodemoves::Move& move) {
        // The link's row counts from 0 and the poses in the comment from 1: a link to row 5 runs
        // from rows[4] to rows[5], shown as poses 5 and 6.
        if (move.linkRow > 0)
            comment(out, "link",
                    QStringLiteral("the tool leaves the part between poses %1 and %2")
                        .arg(move.linkRow)
                        .arg(move.linkRow + 1));
        out.text(move.rapid ? "G0" : "G1");
        for (Joint j : storedJoints)
            if (move.words & gcodemoves::bit(j))
                word(out, jointLetter(j), move.end[j]);
        // Under G93 an F holds for its own line only, so each feed move gets one, even a move that
        // stays where it is.
        if (!move.rapid && inverseTime)
            inverseTimeWord(out, move.minutes);
        // The feed rate is modal: given on the first move, it holds for every later one.
        if (move.feedWord)
            word(out, 'F', motion.feedMmPerMin);
        out.endLine();
    });
    out.text("M2");
    out.endLine();
    return out.finish();
}

double programMinutes(std::span<const JointRow> rows, const TravelLimits& limits,
                      const GCodeMotion& motion, const GCodePlan& plan, const RapidRates& rates)
{
    // An empty table has no front row to start from, here or in walk().
    if (rows.empty())
        return 0.0;
    const bool inverseTime = motion.feedMode == GCodeFeedMode::InverseTime;
    double minutes = 0.0;
    // Starting at the safe height over the first row means walk()'s first two rapids end where the
    // head already is; the rapid down onto the row is the first with any distance.
    JointRow where = rows.front();
    where.z = motion.safeHeightMm.value_or(at(limits.upper, Joint::Z));
    gcodemoves::walk(rows, limits, motion, plan, [&](const gcodemoves::Move& move) {
        if (move.rapid)
            minutes += rapidMinutes(where, move.end, rates);
        else
            minutes +=
                inverseTime ? move.minutes : perMinuteMinutes(where, move.end, motion.feedMmPerMin);
        where = move.end;
    });
    return minutes;
}

QString runTimeText(double minutes)
{
    // Rounding to whole seconds comes before the unit is chosen, so 59.6 seconds reads "1 min 00
    // s" and not "60 s".
    const long long seconds = std::llround(minutes * 60.0);
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Hours drop the seconds, so the minutes are rounded afresh: 90.5 minutes reads "1 h 31 min".
    // From 3600 rounded seconds up this gives at least 60, so the hours are never 0.
    const long long wholeMinutes = std::llround(minutes);
    return QStringLiteral("%1 h %2 min")
        .arg(wholeMinutes / 60)
        .arg(wholeMinutes % 60, 2, 10, QLatin1Char('0'));
}
