/*
 * Carries out a program's lines one by one, turning their words into moves in millimetres and
 * degrees that are added to a JointProgram. The interpreter holds the state that lasts between
 * lines: position, motion mode, units, distance mode, feed mode and feed. run() must therefore see
 * the lines in program order; it updates the modes first, then checks the words against them, then
 * adds at most one move. Whatever cannot be simulated is thrown as a ProgramFault that names the
 * word at fault, and the move of that line is then not added.
 */
#include "ProgramInterpreter.h"

#include "ArcGeometry.h"

#include <cmath>
#include <cstdint>

namespace {

// Lengths are converted as soon as they are read, so positions and arcs are held in millimetres
// whatever units the program uses.
constexpr double millimetresPerInch = 25.4;
// How far the radii of an arc may differ, or R fall short of half the chord: the
// interpreter's tolerance in each unit.
constexpr double arcToleranceMm = 0.002;
// In inches; arc() converts it to 0.00508 mm before comparing.
constexpr double arcToleranceInch = 0.0002;
// No machine reaches beyond this (mm or degrees); keeping every position within it keeps
// every sum and product the rows are made of a finite number.
constexpr double farthestPosition = 1e12;

// Does not return, which lets callers go on without a branch for the failed case.
[[noreturn]] void fault(const QString& text)
{
    throw ProgramFault{text};
}

[[noreturn]] void faultOn(const QString& word, const QString& why)
{
    fault(QStringLiteral("\"%1\": %2").arg(word, why));
}

// Turns tenths back into the usual name: 20 gives "G2" and 611 gives "G61.1". Used when the mode
// came from an earlier line and this one has no word to quote.
QString codeName(int tenths)
{
    return tenths % 10 == 0 ? QStringLiteral("G%1").arg(tenths / 10)
                            : QStringLiteral("G%1.%2").arg(tenths / 10).arg(tenths % 10);
}

bool isArc(int move)
{
    return move == gcode::clockwise || move == gcode::counterclockwise;
}

bool isFeedMove(int move)
{
    return move == gcode::linear || isArc(move);
}

MotionKind kindOf(int move)
{
    // Callers pass only real moves, never G80, so what is left for the default is G0.
    switch (move) {
    case gcode::linear: return MotionKind::Linear;
    case gcode::clockwise: return MotionKind::ClockwiseArc;
    case gcode::counterclockwise: return MotionKind::CounterclockwiseArc;
    default: return MotionKind::Rapid;
    }
}

// Sets of letters as bit masks, so that one test tells whether a line holds any of them.
constexpr std::uint32_t axisLetters = letterMask("xyzac");
constexpr std::uint32_t arcLetters = letterMask("ijr");
constexpr std::uint32_t toolLetters = letterMask("sth");

bool namesAnAxis(const LineWords& words)
{
    return words.hasAny(axisLetters);
}

// A whole number from 0 up, as tool and offset numbers are.
bool isIndex(double value)
{
    // Digits after the point are allowed if they are zeros, so 3.0 passes and 3.5 does not.
    return value >= 0.0 && value == std::floor(value);
}

} // namespace

// The position starts at the program's own start point. No motion mode is in force yet, so an axis
// word before the first G0 to G3 is a fault.
ProgramInterpreter::ProgramInterpreter(JointProgram& filled)
    : position(filled.start)
    , program(filled)
    , motion(gcode::motionOff)
{}

// Gives true when the line ends the program.
bool ProgramInterpreter::run(const LineWords& words, int line)
{
    setFeed(words);
    checkToolWords(words);
    // Modes are set before the move is worked out, so they already hold for the words of their own
    // line: "G91 X5" steps by 5 even if G90 was in force before it.
    if (words.has(GGroup::Units))
        inches = words.code(GGroup::Units) == gcode::inches;
    if (words.has(GGroup::Distance))
        incremental = words.code(GGroup::Distance) == gcode::incremental;
    if (words.has(GGroup::Motion))
        motion = words.code(GGroup::Motion);
    // The move of this line can differ from the motion mode: a line without axis words leaves the
    // mode in force but moves nothing.
    const int move = moveOf(words);
    checkMoveWords(words, move);
    if (move != gcode::motionOff) {
        checkFeed(words, move);
        // An arc is carried out even with no axis word, and refused then, as it needs X or Y.
        if (namesAnAxis(words) || isArc(move))
            addMove(words, move, line);
    }
    // The stopping group also holds pauses such as M0 and M1, after which the program goes on;
    // only M2 and M30 end it.
    return words.has(MGroup::Stopping)
        && (words.code(MGroup::Stopping) == 2 || words.code(MGroup::Stopping) == 30);
}

// The feed is kept as the program gives it; addMove() converts it, since only the move tells
// whether it counts length or degrees.
void ProgramInterpreter::setFeed(const LineWords& words)
{
    if (words.has(GGroup::FeedMode)) {
        const bool inverse = words.code(GGroup::FeedMode) == gcode::inverseTime;
        // A rate of one mode means nothing in the other: a switch leaves no rate set.
        if (inverse != inverseTime)
            feed = 0.0;
        inverseTime = inverse;
    }
    // Under inverse time each feed move gives its own F: none carries over from a line before.
    if (inverseTime)
        feed = 0.0;
    if (words.has('f')) {
        // Zero is let through here, because a line without a feed move may carry it; checkFeed()
        // refuses it once a feed move needs it.
        if (words.value('f') < 0.0)
            faultOn(words.text('f'), QStringLiteral("a feed rate cannot be negative"));
        feed = words.value('f');
    }
}

void ProgramInterpreter::checkToolWords(const LineWords& words) const
{
    // Most lines carry none of these words, and leave with this one test.
    if (!words.hasAny(toolLetters) && !words.has(GGroup::ToolLength))
        return;
    if (words.has('s') && words.value('s') < 0.0)
        faultOn(words.text('s'), QStringLiteral("a spindle speed cannot be negative"));
    if (words.has('t') && !isIndex(words.value('t')))
        faultOn(words.text('t'), QStringLiteral("a tool number is a whole number from 0 up"));
    // G43 and H depend on each other: H is accepted only beside G43, and G43 only with H0, which
    // shifts nothing. Every accepted line thus leaves Z as programmed.
    const bool lengthOffset =
        words.has(GGroup::ToolLength) && words.code(GGroup::ToolLength) == gcode::toolLengthOn;
    if (words.has('h')) {
        if (!lengthOffset)
            faultOn(words.text('h'), QStringLiteral("an H word needs G43 on its line"));
        if (!isIndex(words.value('h')))
            faultOn(words.text('h'),
                    QStringLiteral("an offset number is a whole number from 0 up"));
        if (words.value('h') != 0.0)
            faultOn(words.text('h'),
                    QStringLiteral("tool length offsets other than zero (H0) are not read"));
    } else if (lengthOffset) {
        faultOn(words.text(GGroup::ToolLength),
                QStringLiteral("G43 without H0 takes the tool's length offset, which is not read"));
    }
}

// A motion code on the line wins; otherwise axis words take up the mode in force, so "X10" after a
// G1 line is another G1. With neither, the line makes no move.
int ProgramInterpreter::moveOf(const LineWords& words) const
{
    if (words.has(GGroup::Motion))
        return words.code(GGroup::Motion);
    return namesAnAxis(words) ? motion : gcode::motionOff;
}

void ProgramInterpreter::checkMoveWords(const LineWords& words, int move) const
{
    // The loop finds which axis word to quote, the first in the order X, Y, Z, A, C.
    if (move == gcode::motionOff && namesAnAxis(words)) {
        for (const char axis : {'x', 'y', 'z', 'a', 'c'})
            if (words.has(axis))
                faultOn(words.text(axis),
                        QStringLiteral("an axis word needs a motion mode (G0, G1, G2 or G3) "
                                       "in force; G80 cancels it"));
    }
    if (!isArc(move) && words.hasAny(arcLetters)) {
        for (const char arcWord : {'i', 'j', 'r'})
            if (words.has(arcWord))
                faultOn(words.text(arcWord), QStringLiteral("I, J and R words need G2 or G3"));
    }
    // G53 changes nothing in the move, as the words are taken as machine coordinates anyway; only
    // its conditions are checked. The distance mode tested is the one this line may just have set.
    if (words.has(GGroup::NonModal) && words.code(GGroup::NonModal) == gcode::machineCoordinates) {
        if (move != gcode::rapid && move != gcode::linear)
            faultOn(words.text(GGroup::NonModal), QStringLiteral("G53 needs G0 or G1"));
        if (incremental)
            faultOn(words.text(GGroup::NonModal),
                    QStringLiteral("G53 needs absolute distance mode (G90)"));
    }
}

void ProgramInterpreter::checkFeed(const LineWords& words, int move) const
{
    // Rapids need no feed. Under G94 a rate from an earlier line is enough, while under G93
    // setFeed() has cleared it unless this line gave its own.
    if (!isFeedMove(move) || feed > 0.0)
        return;
    const QString code = codeName(move);
    if (!inverseTime)
        faultOn(code, QStringLiteral("a feed move needs a feed rate (F) above 0"));
    if (!words.has('f'))
        faultOn(code, QStringLiteral("under inverse time (G93) every feed move needs its F word"));
    faultOn(words.text('f'), QStringLiteral("an inverse time feed of 0 never ends the move"));
}

JointValues ProgramInterpreter::endOf(const LineWords& words) const
{
    const double scale = inches ? millimetresPerInch : 1.0;
    // Starting from the present position leaves axes the line does not name exactly where they
    // are.
    JointValues end = position;
    const auto place = [&](char letter, double& value, double unit) {
        if (!words.has(letter))
            return;
        const double given = words.value(letter) * unit;
        // From X 10 mm, "X1" in inches ends at 25.4 under G90 and at 35.4 under G91.
        value = incremental ? value + given : given;
        // Negated so that a value that is not a number is caught as well.
        if (!(std::abs(value) <= farthestPosition))
            faultOn(words.text(letter),
                    QStringLiteral("the position is out of any machine's reach (beyond 1e12)"));
    };
    place('x', end.x, scale);
    place('y', end.y, scale);
    place('z', end.z, scale);
    place('a', end.aDeg, 1.0);
    place('c', end.cDeg, 1.0);
    return end;
}

void ProgramInterpreter::addMove(const LineWords& words, int move, int line)
{
    ProgrammedMove made;
    // The end comes first: telling length from degrees and shaping the arc both need it, compared
    // with the position the machine still holds.
    made.end = endOf(words);
    made.motion = kindOf(move);
    made.line = line;
    made.lineNumber = words.number();
    if (isFeedMove(move)) {
        made.feedMode = inverseTime ? FeedMode::InverseTime : FeedMode::PerMinute;
        // Exact comparison is sound here, since an axis without a word is a plain copy of the
        // position. An arc counts as linear even when it ends where it began, as a full circle
        // does.
        const bool linearAxesMove = isArc(move) || made.end.x != position.x
            || made.end.y != position.y || made.end.z != position.z;
        // A feed per minute is in the program's length unit, or in degrees for A and C alone.
        const bool inLength = !inverseTime && linearAxesMove && inches;
        // F10 in inches becomes 254 mm/min, but stays 10 degrees per minute when only A and C
        // turn. An inverse-time feed is a rate of moves and has no length to convert.
        made.feed = inLength ? feed * millimetresPerInch : feed;
    }
    if (isArc(move)) {
        // The index is taken before the arc is added, so it is the place the arc will have. If
        // arc() throws, neither the arc nor the move is stored.
        made.arc = static_cast<int>(program.arcs.size());
        program.arcs.push_back(arc(words, move, made.end));
    }
    program.moves.push_back(made);
    // Last, because arc() reads the position as the arc's start.
    position = made.end;
}

ArcPath ProgramInterpreter::arc(const LineWords& words, int move, const JointValues& end) const
{
    // The words a fault names, made only for a fault.
    const auto code = [&] {
        return words.has(GGroup::Motion) ? words.text(GGroup::Motion) : codeName(move);
    };
    if (!words.has('x') && !words.has('y'))
        faultOn(code(), QStringLiteral("an arc in the XY plane needs X or Y"));
    const bool byCentre = words.has('i') || words.has('j');
    if (byCentre && words.has('r'))
        faultOn(words.text('r'), QStringLiteral("an arc takes R or I and J, not both"));
    if (!byCentre && !words.has('r'))
        faultOn(code(), QStringLiteral("an arc needs I and J, or R"));

    const double scale = inches ? millimetresPerInch : 1.0;
    // The tolerance follows the program's units but is compared in millimetres, like the ends.
    const double tolerance = inches ? arcToleranceInch * millimetresPerInch : arcToleranceMm;
    const ArcEnds ends{position.x, position.y, end.x, end.y, move == gcode::counterclockwise};
    // I and J always run from the arc's start, under G90 as under G91.
    const double i = words.has('i') ? words.value('i') * scale : 0.0;
    const double j = words.has('j') ? words.value('j') * scale : 0.0;
    if (std::abs(i) > farthestPosition || std::abs(j) > farthestPosition)
        faultOn(code(), QStringLiteral("the centre is out of any machine's reach (beyond 1e12)"));
    const double r = words.has('r') ? words.value('r') * scale : 0.0;
    if (std::abs(r) > farthestPosition)
        faultOn(words.text('r'), QStringLiteral("the radius is beyond any machine's reach (1e12)"));
    const ArcShape shape = byCentre
        ? arcAboutCentre(ends, position.x + i, position.y + j, tolerance)
        : arcOfRadius(ends, r, tolerance);
    if (shape.problem == ArcShape::Problem::None)
        return {shape.centreX, shape.centreY, shape.startRadius, shape.endRadius, shape.sweepRad};
    // A bad radius is blamed on the R word if there is one, otherwise on the arc's code.
    const QString shown = byCentre ? code() : words.text('r');
    // No case needs a break, as faultOn() never returns. Lengths are divided by the scale again,
    // so the user reads them in the program's own units.
    switch (shape.problem) {
    case ArcShape::Problem::ZeroRadius: faultOn(shown, QStringLiteral("the arc's radius is zero"));
    case ArcShape::Problem::RadiiDiffer:
        faultOn(shown,
                QStringLiteral("the radius to the end differs from the radius to the "
                               "start by %1, more than %2")
                    .arg(shape.by / scale)
                    .arg(tolerance / scale));
    case ArcShape::Problem::EndIsStart:
        faultOn(shown, QStringLiteral("an arc given by R cannot end where it starts"));
    default:
        faultOn(shown,
                QStringLiteral("the radius is smaller than half the distance to the end "
                               "point (%1)")
                    .arg(shape.by / scale));
    }
}
