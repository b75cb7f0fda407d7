#include "FileOptions.h"

#include "RowReader.h"
#include "SettingRanges.h"
#include "TextScanner.h"
#include "TextSink.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace fileoptions {

namespace {

// The values of one option line, read from that line alone: a value missing or left over
// stops the read at the option's line.
class OptionValues
{
public:
    OptionValues(RowReader& reader, QByteArrayView optionLabel, QByteArrayView values)
        : in(reader)
        , label(QString::fromLatin1(optionLabel))
        , scanner(values, "the line ends")
    {}

    // 0 for off, 1 for on.
    bool flag()
    {
        int value = -1;
        if (!scanner.readInt(value) || (value != 0 && value != 1))
            in.stop(QStringLiteral("expected 0 or 1 (%1), %2").arg(label, scanner.problem()));
        return value == 1;
    }

    // A finite number.
    double number()
    {
        double value = 0.0;
        if (!scanner.readNumber(value))
            in.stop(QStringLiteral("expected a number (%1), %2").arg(label, scanner.problem()));
        return value;
    }

    // A whole number from `min` to `max`; `what` names it in a refusal.
    int whole(const char* what, int min, int max)
    {
        int value = 0;
        if (!scanner.readInt(value) || value < min || value > max)
            in.stop(QStringLiteral("expected %1 from %2 to %3 (%4), %5")
                        .arg(QLatin1String(what))
                        .arg(min)
                        .arg(max)
                        .arg(label, scanner.problem()));
        return value;
    }

    // A finite number, not negative; `what` names it in a refusal.
    double size(const char* what)
    {
        double value = 0.0;
        if (!scanner.readNumber(value) || !std::isfinite(value) || value < 0.0)
            in.stop(QStringLiteral("expected %1, a number not below 0 (%2), %3")
                        .arg(QLatin1String(what), label, scanner.problem()));
        return value;
    }

    // A finite number above 0, within the machine dialog's range of rates; `what` names it
    // in a refusal.
    double rate(const char* what)
    {
        double value = 0.0;
        if (!scanner.readNumber(value) || !settingranges::rapidRate.contains(value))
            in.stop(QStringLiteral("expected %1 from %2 to %3 (%4), %5")
                        .arg(QLatin1String(what))
                        .arg(settingranges::rapidRate.low, 0, 'f', 0)
                        .arg(settingranges::rapidRate.high, 0, 'f', 0)
                        .arg(label, scanner.problem()));
        return value;
    }

    // Refuses values past the option's own.
    void end()
    {
        if (!scanner.atEnd()) {
            scanner.skipWord();
            in.stop(QStringLiteral("expected the end of the line (%1), %2")
                        .arg(label, scanner.problem()));
        }
    }

private:
    RowReader& in;
    const QString label;
    TextScanner scanner;
};

// One option: its label as written (up to its "=" included), whether the record holds it away
// from its default, and how its values are written after the label and read back.
struct Option
{
    std::string_view label;
    bool (*isSet)(const SimulationRecord& record);
    void (*writeValues)(TextSink& out, const SimulationRecord& record);
    void (*readValues)(OptionValues& in, SimulationRecord& record);
};

// Methods 1 and 2 add their angular steps in degrees.
const Option exactAngleSteps{
    "exact_angle_steps=",
    [](const SimulationRecord& r) { return r.path.exactAngleSteps; },
    [](TextSink& out, const SimulationRecord&) { out.number(1); },
    [](OptionValues& in, SimulationRecord& r) { r.path.exactAngleSteps = in.flag(); },
};

// Every method's rows turn C the short way.
const Option continuousRotary{
    "continuous_rotary=",
    [](const SimulationRecord& r) { return r.path.continuousRotary; },
    [](TextSink& out, const SimulationRecord&) { out.number(1); },
    [](OptionValues& in, SimulationRecord& r) { r.path.continuousRotary = in.flag(); },
};

// The poses on the edges take the face's normal out of the material.
const Option outwardNormals{
    "outward_normals=",
    [](const SimulationRecord& r) { return r.path.outwardNormals; },
    [](TextSink& out, const SimulationRecord&) { out.number(1); },
    [](OptionValues& in, SimulationRecord& r) { r.path.outwardNormals = in.flag(); },
};

// The most faces or edges a part may number: far above any part a reader can hold.
constexpr int largestShapeCount = 100000000;

// The path's face and edges on the part: the path kind (1 outer wire, 2 custom path), the
// part's face count, the face's number and area, the edge count and the edges' numbers.
const Option pathOnPart{
    "path_on_part=",
    [](const SimulationRecord& r) { return r.path.onPart.has_value(); },
    [](TextSink& out, const SimulationRecord& r) {
        const PathOnPartRecord& p = *r.path.onPart;
        out.number(toInt(p.kind));
        out.text(" ");
        out.number(p.partFaces);
        out.text(" ");
        out.number(p.face);
        out.text(" ");
        // The area tells the same part again: more digits than the file's other numbers.
        char area[TextSink::longestNumber];
        const int length = std::snprintf(area, sizeof area, "%.12g", p.faceArea);
        out.text(std::string_view(area, std::size_t(length)));
        out.text(" ");
        out.number(int(p.edges.size()));
        for (const int edge : p.edges) {
            out.text(" ");
            out.number(edge);
        }
    },
    [](OptionValues& in, SimulationRecord& r) {
        PathOnPartRecord p;
        p.kind = in.whole("the path kind", toInt(PathKind::OuterWire), toInt(PathKind::CustomPath))
                == toInt(PathKind::OuterWire)
            ? PathKind::OuterWire
            : PathKind::CustomPath;
        p.partFaces = in.whole("the part's face count", 1, largestShapeCount);
        p.face = in.whole("the face's number", 1, p.partFaces);
        p.faceArea = in.size("the face's area");
        const int count = in.whole("the edge count", 0, largestShapeCount);
        // Each number is read from the line itself, so the line's length bounds what is kept.
        for (int i = 0; i < count; ++i)
            p.edges.push_back(in.whole("an edge's number", 1, largestShapeCount));
        r.path.onPart = std::move(p);
    },
};

// A number written whole, in the shortest text that reads back as the same double: a placement
// saved and opened again puts the part exactly where it was.
void exactNumber(TextSink& out, double value)
{
    char text[TextSink::longestNumber];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.text(std::string_view(text, std::size_t(written.ptr - text)));
}

// The part's placement on the C table: "x y z c", mm and degrees.
const Option partPlacement{
    "part_placement=",
    [](const SimulationRecord& r) { return !r.partPlacement.isIdentity(); },
    [](TextSink& out, const SimulationRecord& r) {
        const PartPlacement& p = r.partPlacement;
        exactNumber(out, p.x);
        out.text(" ");
        exactNumber(out, p.y);
        out.text(" ");
        exactNumber(out, p.z);
        out.text(" ");
        exactNumber(out, p.cDeg);
    },
    [](OptionValues& in, SimulationRecord& r) {
        PartPlacement& p = r.partPlacement;
        p.x = in.number();
        p.y = in.number();
        p.z = in.number();
        p.cDeg = in.number();
    },
};

// The machine's rapid rates: X, Y, Z in mm/min, A, C in degrees/min, each above 0.
const Option rapidRates{
    "rapid_rates=",
    [](const SimulationRecord& r) { return r.machine.rapidRates != defaultRapidRates; },
    [](TextSink& out, const SimulationRecord& r) {
        for (Joint j : storedJoints) {
            if (j != Joint::X)
                out.text(" ");
            exactNumber(out, at(r.machine.rapidRates, j));
        }
    },
    [](OptionValues& in, SimulationRecord& r) {
        for (Joint j : storedJoints)
            at(r.machine.rapidRates, j) = in.rate("a rapid rate");
    },
};

// Every option this program knows, in the order they are written.
const std::array<const Option*, 6> options{&exactAngleSteps, &continuousRotary, &outwardNormals,
                                           &pathOnPart,      &partPlacement,    &rapidRates};

} // namespace

void write(TextSink& out, const SimulationRecord& record)
{
    for (const Option* option : options) {
        if (!option->isSet(record))
            continue;
        out.text(option->label);
        out.text(" ");
        option->writeValues(out, record);
        out.endLine();
    }
}

void read(RowReader& in, SimulationRecord& record)
{
    std::array<bool, options.size()> seen{};
    while (!in.atEnd()) {
        QByteArrayView label, values;
        in.labelledLine("an option", label, values);
        std::size_t known = 0;
        while (known < options.size()
               && options[known]->label
                   != std::string_view(label.data(), std::size_t(label.size())))
            ++known;
        if (known == options.size()) {
            in.warn(QStringLiteral("the option \"%1\" is not one this program knows; its line "
                                   "was passed over")
                        .arg(TextScanner::shown(label)));
            continue;
        }
        if (seen[known])
            in.stop(
                QStringLiteral("the option \"%1\" is given twice").arg(QString::fromLatin1(label)));
        seen[known] = true;
        OptionValues optionValues(in, label, values);
        options[known]->readValues(optionValues, record);
        optionValues.end();
    }
}

} // namespace fileoptions
