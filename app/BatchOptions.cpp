/*
 * Reads the command line of a batch run into a BatchOptions, a request for help or the version, or
 * an error message. One table of flags feeds both the parser and the help text, and a small reader
 * turns the text of a flag into a checked value. The first fault found is thrown as
 * BatchArgumentError and caught in parseBatchArguments, so the caller gets it as a returned value.
 * No file is opened here: file names pass on as given, and limits that depend on the part, such as
 * its number of faces, are not checked.
 */
#include "BatchOptions.h"

#include "ProgramTable.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace {

// Every flag of the batch program, with its value's name (empty for a switch) and its help.
struct FlagSpec
{
    const char* name;
    const char* valueName;
    const char* help;
};

// The names are matched as plain strings by the reading code below, so renaming a flag means
// changing both places: Qt treats a name it does not know as not set. The defaults quoted in the
// help are text alone; apart from --step and --feed-mode, a value flag that is not given stays
// empty in BatchOptions and its default is filled in elsewhere.
constexpr FlagSpec flagSpecs[] = {
    {"batch", "", "Computes without a window (this mode)."},
    {"part", "file", "The part: a BRep file, or a STEP file (.step, .stp)."},
    {"program", "file",
     "Reads an RS274/NGC program (joint words X Y Z A C in machine coordinates, as --gcode "
     "writes them) into the joint rows, in place of a path on the part; --part is then "
     "optional."},
    {"step", "mm",
     "With --program: the step between the rows of a feed move, 0 for the "
     "programmed end points alone (default 1)."},
    {"list-faces", "",
     "Prints every face of the part: its index, kind of surface, area (mm2) and number of "
     "outer-wire edges, tab-separated; computes nothing."},
    {"face", "n", "The path's face, 1 for the first face the kernel's face explorer visits."},
    {"edges", "i,j,...",
     "A custom path: these edges of the face's outer wire (1 for the first), in this order. "
     "Without it the path is the whole outer wire."},
    {"method", "m",
     "0 inverse kinematics, 1 resolve motion rate, 2 resolve motion rate with "
     "criteria (default 1)."},
    {"discretisation", "n", "Samples per edge and steps per transition, 1 or more (default 50)."},
    {"precision", "p", "Tolerance of edge ends and of the iterations, above 0 (default 0.0001)."},
    {"max-iter", "n", "Iteration limit per pose of methods 1 and 2 (default 10000)."},
    {"criteria", "c",
     "Target of method 2: 1 the middle of the axis ranges, 2 the joints of the "
     "path's mean pose (default 1)."},
    {"tool-length", "mm", "Tool length (default 161.3662)."},
    {"tool-diameter", "mm", "Tool diameter (default 19.05)."},
    {"exact-angle-steps", "", "Methods 1 and 2 add their angular steps in degrees."},
    {"continuous-rotary", "",
     "Every method's rows turn C the short way: by whole turns to the "
     "nearest of the previous row's, by the mirrored solution (-A, C + "
     "180) near A = 0, and holding C where the tool is along it."},
    {"outward-normals", "",
     "The tool axis on the path's edges is the face's normal out of the "
     "material, as the face's orientation gives it, rather than the "
     "surface's normal turned upwards."},
    {"settings", "file",
     "Options, tool, limits, end poses and the part's placement from a "
     "simulation file (read only)."},
    {"place", "x,y,z,c",
     "Places the part on the C table: turned c degrees about the C axis, then "
     "moved by x, y, z mm (default: where --settings, or else the part's own "
     "coordinates, put it)."},
    {"place-on-table", "",
     "Stands the part on the C table: its bounding box centred on the C axis, "
     "its lowest point on the table's top, turned as --place says (whose x, "
     "y, z it replaces)."},
    {"joints", "file", "Writes the joint coordinates file."},
    {"points", "file", "Writes the cartesian points file."},
    {"sim", "file", "Writes the simulation file."},
    {"gcode", "file", "Writes an RS274/NGC program of the joint rows."},
    {"feed", "mm/min", "Feed rate of the program's moves, above 0 (default 1000)."},
    {"safe-height", "mm",
     "Z the program rises to before reaching the first row, and where the "
     "path jumps (default: the top of the Z travel)."},
    {"feed-mode", "mode",
     "per-minute: G94, --feed for every move (default); inverse-time: G93, "
     "each feed move's F is 1 / its time in minutes, the tool tip moving "
     "over the part at --feed."},
    {"force", "", "Writes the program even with rows outside the travel or collisions."},
    {"check", "",
     "Checks every row against the machine and for collisions and prints a summary; "
     "exit status 2 when some row cannot be run or collides."},
    {"trace", "",
     "Writes the computation's traces to the error stream; without it a run that "
     "succeeds writes nothing there but warnings."},
    {"help", "", "Prints this help."},
    {"version", "", "Prints the version."},
};

// The flags that name a file the run writes.
constexpr const char* outputFlags[] = {"joints", "points", "gcode", "sim"};

// Shared by the parser that reads the arguments and the one that prints the help, so the two
// accept and describe the same flags.
void addFlags(QCommandLineParser& parser)
{
    // Makes -part mean --part; by default Qt would read it as the four short options p, a, r and
    // t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Mirelo: joint coordinates of a five-axis table-tilting machine along a path on a part.\n"
        "Exit status: 0 done, 1 bad input (nothing written), 2 --check found rows the machine "
        "cannot run or a collision."));
    // An empty value name makes the option a switch. A word typed after a switch is then a
    // positional argument, which parseBatchArguments refuses.
    for (const FlagSpec& flag : flagSpecs)
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag.name),
                                            QString::fromLatin1(flag.help),
                                            QString::fromLatin1(flag.valueName)));
}

// Reads the values of the options; throws the message naming the flag at fault.
class FlagReader
{
public:
    explicit FlagReader(const QCommandLineParser& commandLine) : parser(commandLine) {}

    bool isSet(const char* name) const { return parser.isSet(QString::fromLatin1(name)); }
    QString text(const char* name) const { return parser.value(QString::fromLatin1(name)); }

    // Nothing when the flag is absent, so that the caller can tell "not given" from any number;
    // text that is not a number throws instead of counting as absent.
    std::optional<double> number(const char* name) const
    {
        if (!isSet(name))
            return std::nullopt;
        bool ok = false;
        const double value = text(name).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            fail(name, "is not a number");
        return value;
    }
    std::optional<double> positive(const char* name) const
    {
        const std::optional<double> value = number(name);
        if (value && !(*value > 0.0))
            fail(name, "must be above 0");
        return value;
    }
    // Both bounds are included. Passing the largest int as maximum means "no upper limit" and
    // changes the message to match. Text such as 2.5, or a number too large for an int, clears ok
    // and is refused like one out of range.
    std::optional<int> whole(const char* name, int minimum, int maximum) const
    {
        if (!isSet(name))
            return std::nullopt;
        bool ok = false;
        const int value = text(name).toInt(&ok);
        if (!ok || value < minimum || value > maximum)
            fail(name,
                 maximum == std::numeric_limits<int>::max()
                     ? QStringLiteral("must be a whole number, %1 or more").arg(minimum)
                     : QStringLiteral("must be a whole number from %1 to %2")
                           .arg(minimum)
                           .arg(maximum));
        return value;
    }
    std::optional<PartPlacement> placement(const char* name) const
    {
        if (!isSet(name))
            return std::nullopt;
        // Empty items are kept by the split, so "1,2,,90" passes the count of four and is then
        // refused at its third item.
        const QStringList items = text(name).split(QLatin1Char(','));
        if (items.size() != 4)
            fail(name, "must be four numbers x,y,z,c (mm, mm, mm, degrees)");
        double values[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = items[i].trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(values[i]))
                fail(name, QStringLiteral("\"%1\" is not a number").arg(items[i]));
        }
        // Filled by position, so this relies on PartPlacement declaring its members in the order
        // x, y, z, c.
        return PartPlacement{values[0], values[1], values[2], values[3]};
    }
    // The mode is matched exactly, upper and lower case included. The last line needs no return
    // after it because fail does not return.
    GCodeFeedMode feedMode(const char* name) const
    {
        if (!isSet(name) || text(name) == QLatin1String("per-minute"))
            return GCodeFeedMode::PerMinute;
        if (text(name) == QLatin1String("inverse-time"))
            return GCodeFeedMode::InverseTime;
        fail(name, "must be per-minute or inverse-time");
    }
    // Keeps the order typed, since that is the order of the path: "3,1,2" gives 3, 1, 2, while
    // "3,1,3" is refused for edge 3. Call it only when the flag is set: the empty text of an
    // absent flag splits into one empty item, which fails as an edge number.
    std::vector<int> list(const char* name) const
    {
        std::vector<int> values;
        // Finds repeats only; the set sorts its entries, so the result cannot be taken from it.
        std::set<int> seen;
        for (const QString& item : text(name).split(QLatin1Char(','))) {
            bool ok = false;
            const int value = item.trimmed().toInt(&ok);
            if (!ok || value < 1)
                fail(name, QStringLiteral("\"%1\" is not an edge number (1 or more)").arg(item));
            if (!seen.insert(value).second)
                fail(name, QStringLiteral("edge %1 is given twice").arg(value));
            values.push_back(value);
        }
        return values;
    }

    // Builds the one-line message with the value as typed, for example "--face 0: must be a whole
    // number, 1 or more". A flag that is missing is named without a value, as in "--part: a part
    // file is needed".
    [[noreturn]] void fail(const char* name, const QString& why) const
    {
        const QString given = isSet(name) ? QLatin1Char(' ') + text(name) : QString();
        // The three texts go in with a single arg call, so a "%1" inside a typed file name is not
        // taken for a place marker.
        throw BatchArgumentError{QStringLiteral("--%1%2: %3").arg(QLatin1String(name), given, why)};
    }
    [[noreturn]] void fail(const char* name, const char* why) const
    {
        fail(name, QString::fromLatin1(why));
    }

private:
    // Held by reference: the parser must outlive the reader and have parsed the arguments already.
    const QCommandLineParser& parser;
};

// Checks run from the general to the particular and stop at the first fault, so their order
// decides which message the user sees when several flags are wrong.
BatchOptions readOptions(const FlagReader& flags)
{
    BatchOptions options;
    // Flags that merely adjust a run, such as --force or --trace, do not count as asking for
    // something.
    const bool asked = flags.isSet("list-faces") || flags.isSet("check")
        || std::any_of(std::begin(outputFlags), std::end(outputFlags),
                       [&flags](const char* flag) { return flags.isSet(flag); });
    if (!asked)
        throw BatchArgumentError{QStringLiteral(
            "nothing was asked: give an output (--joints, --points, --gcode or --sim), --check or "
            "--list-faces")};
    options.programFile = flags.text("program");
    // An empty name counts as no --program, here and in the test for --face below. The two modes
    // need different flags: a path needs a part, while a program makes the part optional.
    if (options.programFile.isEmpty()) {
        if (flags.isSet("step"))
            flags.fail("step", "needs --program");
        if (!flags.isSet("part"))
            flags.fail("part", "a part file is needed");
    } else {
        // A program's rows have no path on the part, so nothing of one can be asked for.
        for (const char* flag : {"list-faces", "face", "edges", "points", "sim"})
            if (flags.isSet(flag))
                flags.fail(flag, "a program read with --program has no path on the part");
        // Refused rather than ignored, so that nobody believes such a flag changed the program's
        // rows.
        for (const char* flag : {"method", "discretisation", "precision", "max-iter", "criteria",
                                 "exact-angle-steps", "continuous-rotary"})
            if (flags.isSet(flag))
                flags.fail(flag, "the rows of a program read with --program are not computed");
        // Read with number and not positive because 0 has a meaning here: the end points alone.
        // Without --program the field keeps its initial 0.
        options.stepMm = flags.number("step").value_or(defaultProgramStepMm);
        if (!(options.stepMm >= 0.0))
            flags.fail("step", "must be 0 or more");
    }
    options.partFile = flags.text("part");
    options.listFaces = flags.isSet("list-faces");
    // Listing faces is how a user learns the numbers, so it cannot demand one; a program has no
    // face at all.
    if (options.programFile.isEmpty() && !options.listFaces && !flags.isSet("face"))
        flags.fail("face", "a face is needed (--list-faces shows them)");
    // The 0 left when no face is given cannot be confused with a real one, as faces count from 1.
    options.face = flags.whole("face", 1, std::numeric_limits<int>::max()).value_or(0);
    if (flags.isSet("edges"))
        options.edges = flags.list("edges");

    if (const std::optional<int> method = flags.whole("method", 0, 2))
        options.method = solverMethodFromInt(*method);
    options.discretisation = flags.whole("discretisation", 1, std::numeric_limits<int>::max());
    options.precision = flags.positive("precision");
    // The minimum of 0 ensures that the conversion to unsigned cannot wrap a negative number round
    // to a huge limit.
    if (const std::optional<int> maxIter =
            flags.whole("max-iter", 0, std::numeric_limits<int>::max()))
        options.maxIter = static_cast<unsigned int>(*maxIter);
    // The command line counts from 1 and criteriaKindFromInt from 0, so --criteria 2 is passed on
    // as 1.
    if (const std::optional<int> criteria = flags.whole("criteria", 1, 2))
        options.criteria = criteriaKindFromInt(*criteria - 1);
    options.toolLength = flags.positive("tool-length");
    options.toolDiameter = flags.positive("tool-diameter");
    options.exactAngleSteps = flags.isSet("exact-angle-steps");
    options.continuousRotary = flags.isSet("continuous-rotary");
    options.outwardNormals = flags.isSet("outward-normals");
    options.settingsFile = flags.text("settings");
    options.place = flags.placement("place");
    options.placeOnTable = flags.isSet("place-on-table");

    options.jointsFile = flags.text("joints");
    options.pointsFile = flags.text("points");
    options.gcodeFile = flags.text("gcode");
    options.simFile = flags.text("sim");
    options.feed = flags.positive("feed");
    // Any finite height is accepted, zero and negative ones included, since it is a Z coordinate
    // and not a length.
    options.safeHeight = flags.number("safe-height");
    options.feedMode = flags.feedMode("feed-mode");
    options.force = flags.isSet("force");
    options.check = flags.isSet("check");
    options.trace = flags.isSet("trace");
    return options;
}

} // namespace

// Help comes before version, and both come before the checks on values, so --help works beside an
// incomplete or wrong set of options. An unknown flag or a missing value is still reported first,
// because parsing has then failed.
std::variant<BatchOptions, BatchRequest, BatchArgumentError> parseBatchArguments(
    const QStringList& arguments)
{
    QCommandLineParser parser;
    addFlags(parser);
    // parse hands errors back, whereas QCommandLineParser's process would print them and end the
    // program itself.
    if (!parser.parse(arguments))
        return BatchArgumentError{parser.errorText()};
    if (parser.isSet(QStringLiteral("help")))
        return BatchRequest::Help;
    if (parser.isSet(QStringLiteral("version")))
        return BatchRequest::Version;
    if (!parser.positionalArguments().isEmpty())
        return BatchArgumentError{
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())};
    try {
        // The temporary reader lives until readOptions returns, and the options hold copies, so
        // nothing refers to the parser afterwards.
        return readOptions(FlagReader(parser));
    } catch (const BatchArgumentError& error) {
        return error;
    }
}

// Needs the flags registered but no arguments parsed, so it can be called at any time, also after
// a failed parse.
QString batchHelpText()
{
    QCommandLineParser parser;
    addFlags(parser);
    return parser.helpText();
}
