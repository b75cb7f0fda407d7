/*
 * Turns G-code text into an NgcProgram line by line: comments are lifted out first, then the rest
 * is split at spaces and matched word by word. Position, motion and feed live outside the loop, so
 * a value left out of a line carries over from an earlier one. Trouble is added to the faults and
 * the reading goes on.
 */
#include "NgcReader.h"

#include <QRegularExpression>

namespace {

int axisIndex(QChar letter)
{
    // The result indexes position and Move::end, so the letters must keep the order of that array;
    // another letter gives -1.
    return QStringLiteral("XYZAC").indexOf(letter);
}

} // namespace

NgcProgram readNgc(const QString& text, int decimals)
{
    NgcProgram program;
    const QRegularExpression comment(QStringLiteral("\\(([^()]*)\\)"));
    const QRegularExpression word(QStringLiteral("^([A-Z])([-+]?[0-9]*\\.?[0-9]+)$"));
    std::array<double, 5> position{};
    int motion = -1;
    double feed = 0.0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        for (auto match = comment.globalMatch(line); match.hasNext();)
            program.comments << match.next().captured(1);
        // Comments go before the split because their text may hold spaces. Nested ones leave a
        // parenthesis behind: "(a (b) c)" loses "(b)" alone and is a fault.
        line.remove(comment);
        if (line.contains(QLatin1Char('(')) || line.contains(QLatin1Char(')')))
            program.faults << QStringLiteral("line %1: unbalanced comment").arg(n + 1);
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (program.ended)
            program.faults << QStringLiteral("line %1: after M2").arg(n + 1);
        bool moved = false;
        for (const QString& w : words) {
            const auto match = word.match(w);
            if (!match.hasMatch()) {
                program.faults << QStringLiteral("line %1: \"%2\"").arg(n + 1).arg(w);
                continue;
            }
            const QChar letter = match.captured(1)[0];
            const QString digits = match.captured(2);
            const double value = digits.toDouble();
            const int axis = axisIndex(letter);
            if (axis >= 0 || letter == QLatin1Char('F')) {
                const int dot = digits.indexOf(QLatin1Char('.'));
                // With decimals at 4, "12.5000" passes (7 - 2 - 1 = 4), while "12.5" and "12" are
                // counted.
                if (dot < 0 || digits.size() - dot - 1 != decimals)
                    ++program.numbersWithOtherDecimals;
            }
            if (axis >= 0) {
                position[axis] = value;
                moved = true;
            } else if (letter == QLatin1Char('F')) {
                feed = value;
            } else if (w == QLatin1String("G0") || w == QLatin1String("G1")) {
                motion = int(value);
            } else if (w == QLatin1String("G21")) {
                program.metric = true;
            } else if (w == QLatin1String("G90")) {
                program.absolute = true;
            } else if (w == QLatin1String("G94")) {
                program.feedPerMinute = true;
            } else if (w == QLatin1String("M2")) {
                program.ended = true;
            } else {
                program.faults << QStringLiteral("line %1: \"%2\"").arg(n + 1).arg(w);
            }
        }
        // The move is stored after the line's last word, so an F or G1 written behind the axis
        // words still applies to it.
        if (moved) {
            if (motion < 0)
                program.faults << QStringLiteral("line %1: a move with no motion mode").arg(n + 1);
            program.moves.push_back({motion, position, feed, n + 1});
        }
    }
    return program;
}
