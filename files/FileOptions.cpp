#include "FileOptions.h"

#include "RowReader.h"
#include "TextScanner.h"
#include "TextSink.h"

#include <array>
#include <string_view>

namespace fileoptions {

namespace {

// The values of one option line, read from that line alone: a value missing or left over
// stops the read at the option's line.
class OptionValues
{
public:
    OptionValues(RowReader& in, QByteArrayView label, QByteArrayView values)
        : in(in)
        , label(QString::fromLatin1(label))
        , scanner(values, "the line ends")
    {
    }

    // 0 for off, 1 for on.
    bool flag()
    {
        int value = -1;
        if (!scanner.readInt(value) || (value != 0 && value != 1))
            in.stop(QStringLiteral("expected 0 or 1 (%1), %2").arg(label, scanner.problem()));
        return value == 1;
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

// Every option this program knows, in the order they are written.
const std::array<const Option*, 1> options{&exactAngleSteps};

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
        while (known < options.size() && options[known]->label != std::string_view(label.data(), label.size()))
            ++known;
        if (known == options.size()) {
            in.warn(QStringLiteral("the option \"%1\" is not one this program knows; its line "
                                   "was passed over")
                        .arg(TextScanner::shown(label)));
            continue;
        }
        if (seen[known])
            in.stop(QStringLiteral("the option \"%1\" is given twice")
                        .arg(QString::fromLatin1(label)));
        seen[known] = true;
        OptionValues optionValues(in, label, values);
        options[known]->readValues(optionValues, record);
        optionValues.end();
    }
}

} // namespace fileoptions
