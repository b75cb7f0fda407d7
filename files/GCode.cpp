#include "GCode.h"

#include "TextSink.h"

#include <array>
#include <cmath>
#include <string>

namespace {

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
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean.toStdString();
}

// A comment line of the program.
void comment(TextSink& out, const char* label, const QString& text)
{
    out.put('(');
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

} // namespace

std::optional<QString> gcodeRefusal(std::span<const JointRow> rows, const TravelLimits& limits,
                                    const GCodeMotion& motion, bool force)
{
    if (rows.empty())
        return QStringLiteral("there is no joint row to write");
    if (!(motion.feedMmPerMin > 0.0) || !std::isfinite(motion.feedMmPerMin))
        return QStringLiteral("the feed rate %1 mm/min is not above 0").arg(motion.feedMmPerMin);
    const double zLower = at(limits.lower, Joint::Z), zUpper = at(limits.upper, Joint::Z);
    const double safeHeight = motion.safeHeightMm.value_or(zUpper);
    if (!std::isfinite(safeHeight))
        return QStringLiteral("the safe height %1 is not a number").arg(safeHeight);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!isFiniteRow(rows[i]))
            return QStringLiteral("pose %1 holds a value that is not a number").arg(i + 1);
    if (force)
        return std::nullopt;
    if (!withinBounds(safeHeight, zLower, zUpper))
        return QStringLiteral("the safe height ") + outsideTravel('Z', safeHeight, zLower, zUpper);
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
                const TravelLimits& limits, const GCodeMotion& motion)
{
    TextSink out(device);
    comment(out, "Mirelo joint program", QStringLiteral("%1 poses").arg(rows.size()));
    comment(out, "part", header.partFile);
    comment(out, "method", header.method);
    comment(out, "settings", header.settings);
    comment(out, "date", header.date);
    out.text("G21 G90 G94");
    out.endLine();

    // Z first: the head clears the part before the table moves and tilts under it.
    const JointRow& first = rows.front();
    out.text("G0");
    word(out, 'Z', motion.safeHeightMm.value_or(at(limits.upper, Joint::Z)));
    out.endLine();
    out.text("G0");
    word(out, 'X', first.x);
    word(out, 'Y', first.y);
    word(out, 'A', first.aDeg);
    word(out, 'C', first.cDeg);
    out.endLine();
    out.text("G0");
    word(out, 'Z', first.z);
    out.endLine();

    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.text("G1");
        for (Joint j : storedJoints)
            word(out, jointLetter(j), rows[i][j]);
        // The feed rate is modal: given on the first move, it holds for every later one.
        if (i == 0)
            word(out, 'F', motion.feedMmPerMin);
        out.endLine();
    }
    out.text("M2");
    out.endLine();
    return out.finish();
}
