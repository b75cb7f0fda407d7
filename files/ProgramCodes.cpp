/*
 * Answers what a G or M code is by looking it up in constant tables. The tables are written as
 * readable lists, and the compiler builds from each an index by code number, so a lookup is a
 * range check and two array reads. A lookup has three outcomes: null for a number the tables lack,
 * an entry with a refusal text for a code that is known but not simulated, and an entry without
 * one for a code that is read. The group names for messages come from arrays in the order of the
 * enums.
 */
#include "ProgramCodes.h"

#include <array>

namespace {

// One row of a table: the number it is found by, in tenths for G codes and whole for M codes, and
// the use handed to callers.
template <class Group> struct Code
{
    int number;
    CodeUse<Group> use;
};

// Refusals shared by several codes are named once here, so that related codes give the user the
// same words. Each is a full clause, ready to stand in a message.
constexpr const char* cannedCycles = "canned cycles are not read";
constexpr const char* cutterRadius = "cutter radius compensation is not read";
constexpr const char* otherPlanes = "arcs are read in the XY plane (G17) only";
constexpr const char* workOffsets =
    "work offsets other than G54 are not read (the program's words are machine coordinates)";
constexpr const char* storedPositions = "moves to stored positions are not read";
constexpr const char* coordinateOffsets = "coordinate system offsets are not read";

using G = GGroup;

// Every G code of the language, by tenths. Those that only choose a state this reader takes as
// it is (G17, G40, G49, G54, G61, G64, G91.1, G97, G98, G99) are read and change nothing.
constexpr std::array gCodes{
    Code<G>{0, {G::Motion}},
    Code<G>{10, {G::Motion}},
    Code<G>{20, {G::Motion}},
    Code<G>{30, {G::Motion}},
    Code<G>{40, {G::NonModal, "dwells are not read"}},
    Code<G>{50, {G::Motion, "splines are not read"}},
    Code<G>{51, {G::Motion, "splines are not read"}},
    Code<G>{52, {G::Motion, "splines are not read"}},
    Code<G>{100, {G::NonModal, "setting offsets and tool data (G10) is not read"}},
    Code<G>{170, {G::Plane}},
    Code<G>{171, {G::Plane, otherPlanes}},
    Code<G>{180, {G::Plane, otherPlanes}},
    Code<G>{181, {G::Plane, otherPlanes}},
    Code<G>{190, {G::Plane, otherPlanes}},
    Code<G>{191, {G::Plane, otherPlanes}},
    Code<G>{200, {G::Units}},
    Code<G>{210, {G::Units}},
    Code<G>{280, {G::NonModal, storedPositions}},
    Code<G>{281, {G::NonModal, storedPositions}},
    Code<G>{300, {G::NonModal, storedPositions}},
    Code<G>{301, {G::NonModal, storedPositions}},
    Code<G>{330, {G::Motion, "spindle-synchronised motion is not read"}},
    Code<G>{331, {G::Motion, "spindle-synchronised motion is not read"}},
    Code<G>{382, {G::Motion, "probing is not read"}},
    Code<G>{383, {G::Motion, "probing is not read"}},
    Code<G>{384, {G::Motion, "probing is not read"}},
    Code<G>{385, {G::Motion, "probing is not read"}},
    Code<G>{400, {G::CutterRadius}},
    Code<G>{410, {G::CutterRadius, cutterRadius}},
    Code<G>{411, {G::CutterRadius, cutterRadius}},
    Code<G>{420, {G::CutterRadius, cutterRadius}},
    Code<G>{421, {G::CutterRadius, cutterRadius}},
    Code<G>{430, {G::ToolLength}},
    Code<G>{431, {G::ToolLength, "tool length offsets other than zero are not read"}},
    Code<G>{432, {G::ToolLength, "tool length offsets other than zero are not read"}},
    Code<G>{490, {G::ToolLength}},
    Code<G>{530, {G::NonModal}},
    Code<G>{540, {G::CoordinateSystem}},
    Code<G>{550, {G::CoordinateSystem, workOffsets}},
    Code<G>{560, {G::CoordinateSystem, workOffsets}},
    Code<G>{570, {G::CoordinateSystem, workOffsets}},
    Code<G>{580, {G::CoordinateSystem, workOffsets}},
    Code<G>{590, {G::CoordinateSystem, workOffsets}},
    Code<G>{591, {G::CoordinateSystem, workOffsets}},
    Code<G>{592, {G::CoordinateSystem, workOffsets}},
    Code<G>{593, {G::CoordinateSystem, workOffsets}},
    Code<G>{610, {G::PathControl}},
    Code<G>{611, {G::PathControl}},
    Code<G>{640, {G::PathControl}},
    Code<G>{730, {G::Motion, cannedCycles}},
    Code<G>{760, {G::Motion, cannedCycles}},
    Code<G>{800, {G::Motion}},
    Code<G>{810, {G::Motion, cannedCycles}},
    Code<G>{820, {G::Motion, cannedCycles}},
    Code<G>{830, {G::Motion, cannedCycles}},
    Code<G>{840, {G::Motion, cannedCycles}},
    Code<G>{850, {G::Motion, cannedCycles}},
    Code<G>{860, {G::Motion, cannedCycles}},
    Code<G>{870, {G::Motion, cannedCycles}},
    Code<G>{880, {G::Motion, cannedCycles}},
    Code<G>{890, {G::Motion, cannedCycles}},
    Code<G>{900, {G::Distance}},
    Code<G>{901, {G::ArcDistance, "absolute arc centres (G90.1) are not read"}},
    Code<G>{910, {G::Distance}},
    Code<G>{911, {G::ArcDistance}},
    Code<G>{920, {G::NonModal, coordinateOffsets}},
    Code<G>{921, {G::NonModal, coordinateOffsets}},
    Code<G>{922, {G::NonModal, coordinateOffsets}},
    Code<G>{923, {G::NonModal, coordinateOffsets}},
    Code<G>{930, {G::FeedMode}},
    Code<G>{940, {G::FeedMode}},
    Code<G>{950, {G::FeedMode, "feed per revolution (G95) is not read"}},
    Code<G>{960, {G::SpindleMode, "constant surface speed (G96) is not read"}},
    Code<G>{970, {G::SpindleMode}},
    Code<G>{980, {G::ReturnMode}},
    Code<G>{990, {G::ReturnMode}},
};

using M = MGroup;

// Every M code the language gives a meaning. Spindle, tool change, coolant, override switches
// and pauses do not move the axes: read, they change nothing.
constexpr std::array mCodes{
    Code<M>{0, {M::Stopping}},   Code<M>{1, {M::Stopping}},
    Code<M>{2, {M::Stopping}},   Code<M>{3, {M::Spindle}},
    Code<M>{4, {M::Spindle}},    Code<M>{5, {M::Spindle}},
    Code<M>{6, {M::ToolChange}}, Code<M>{7, {M::Coolant}},
    Code<M>{8, {M::Coolant}},    Code<M>{9, {M::Coolant}},
    Code<M>{30, {M::Stopping}},  Code<M>{48, {M::Overrides}},
    Code<M>{49, {M::Overrides}}, Code<M>{60, {M::Stopping, "pallet changes (M60) are not read"}},
};

// A direct index from a code's number to its entry, so that a line's codes cost no search.
template <std::size_t size, class Group, std::size_t count>
constexpr std::array<short, size> indexOf(const std::array<Code<Group>, count>& codes)
{
    // The table's size is a template argument, so a code numbered outside it fails to compile
    // instead of writing past the end. If a number were listed twice, the later entry would win
    // without a word.
    std::array<short, size> index{};
    // -1 marks a number without an entry; 0 cannot, as it is the place of the first entry.
    index.fill(-1);
    for (std::size_t i = 0; i < codes.size(); ++i)
        index[static_cast<std::size_t>(codes[i].number)] = static_cast<short>(i);
    return index;
}

// 1000 places hold the tenths 0 to 999, which is G0 to G99.9; 100 places hold M0 to M99. A code
// beyond these needs a larger index as well as a table entry.
constexpr auto gIndex = indexOf<1000>(gCodes);
constexpr auto mIndex = indexOf<100>(mCodes);

// The pointer returned leads into a constant table that lasts as long as the program, so callers
// may keep it and must not free it.
template <class Group, std::size_t size, std::size_t count>
const CodeUse<Group>* lookUp(int number, const std::array<short, size>& index,
                             const std::array<Code<Group>, count>& codes)
{
    // The number may be whatever a program's line holds, so it is checked before it is used as an
    // index; one out of range counts as unknown, like a gap in the table.
    if (number < 0 || number >= static_cast<int>(size))
        return nullptr;
    const short i = index[static_cast<std::size_t>(number)];
    // For G61.1 the tenths are 611, whose place in the index holds the position of that entry in
    // the table; for 612 it holds -1 and the result is null.
    return i < 0 ? nullptr : &codes[static_cast<std::size_t>(i)].use;
}

} // namespace

// Takes tenths, so G1 must be asked for as 10: asking for 1 would mean G0.1, which has no entry.
const CodeUse<GGroup>* gCodeUse(int tenths)
{
    return lookUp(tenths, gIndex, gCodes);
}

// Takes the plain number, not tenths: M30 is 30.
const CodeUse<MGroup>* mCodeUse(int number)
{
    return lookUp(number, mIndex, mCodes);
}

const char* groupName(GGroup group)
{
    // Names stand in the order of GGroup, and a group added to the enum needs its name at the same
    // place. One name too many fails to compile, but one too few leaves a null pointer at the end.
    constexpr std::array<const char*, static_cast<std::size_t>(GGroup::Count)> names{
        "non-modal",
        "motion",
        "plane",
        "distance mode",
        "arc distance mode",
        "feed mode",
        "units",
        "cutter radius compensation",
        "tool length offset",
        "canned cycle return mode",
        "coordinate system",
        "path control",
        "spindle speed mode"};
    // Count is not a group and would read past the array. The text returned is a literal, so it
    // outlives the call.
    return names[static_cast<std::size_t>(group)];
}

const char* groupName(MGroup group)
{
    // In the order of MGroup, under the same rule as the G groups' names.
    constexpr std::array<const char*, static_cast<std::size_t>(MGroup::Count)> names{
        "stopping", "tool change", "spindle", "coolant", "override switch"};
    return names[static_cast<std::size_t>(group)];
}
