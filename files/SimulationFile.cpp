/*
 * Writes a simulation record as labelled text and reads it back: the part file name, the machine,
 * the tool, the path with its tables, then the options, which fileoptions handles. Writing checks
 * the record first and then formats it block by block into one TextSink. Reading passes one
 * RowReader through matching functions, and RowReader::run() turns their stops into the result.
 * Since label() compares no words, a value is known by its place, so each block function and its
 * read function must keep the same order.
 */
#include "SimulationFile.h"

#include "FileAccess.h"
#include "FileOptions.h"
#include "RowReader.h"
#include "RowWriter.h"
#include "SettingRanges.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

// The part file's name as read: UTF-8 when its bytes are valid UTF-8, Latin-1 otherwise.
QString partName(QByteArrayView bytes)
{
    const QByteArrayView trimmed = bytes.trimmed();
    return trimmed.isValidUtf8() ? QString::fromUtf8(trimmed) : QString::fromLatin1(trimmed);
}

// The part file's name as written: in Latin-1, as the format has it, when the name fits in it
// and its Latin-1 bytes read back as the same name; in UTF-8 otherwise (a name of another script,
// or one such as "Ã©" whose Latin-1 bytes are the UTF-8 of another name).
QByteArray partNameBytes(const QString& name)
{
    const QByteArray latin1 = name.toLatin1();
    const bool fits = QString::fromLatin1(latin1) == name;
    // "é.stp" starts with the bytes E9 2E, which are not valid UTF-8, so partName() falls back to
    // Latin-1 and gets the name back. A plain ASCII name is valid UTF-8 but decodes to itself, so
    // it passes by the second test.
    const bool readsBack =
        !QByteArrayView(latin1).isValidUtf8() || QString::fromUtf8(latin1) == name;
    return fits && readsBack ? latin1 : name.toUtf8();
}

SaveProblem contentProblem(const SimulationRecord& record)
{
    // The reader takes the name as the rest of one line, so a break inside it would push the
    // remainder into the places of the labels and numbers that follow.
    if (record.partFileName.contains(QLatin1Char('\n')))
        return QStringLiteral("the part file name holds a line break.");
    const MachineRecord& m = record.machine;
    for (const double v : {m.Xmin, m.Xmax, m.Ymin, m.Ymax, m.Zmin, m.Zmax, m.Amin, m.Amax, m.Cmin,
                           m.Cmax, m.orientationWeight, m.jointWeights[0], m.jointWeights[1],
                           m.jointWeights[2], m.jointWeights[3], m.jointWeights[4],
                           record.tool.diameter, record.tool.length, record.path.precision}) {
        if (!std::isfinite(v))
            return QStringLiteral("a machine, tool or path setting is not a finite number.");
    }
    // machineBlock() does not write these rates, but the whole record goes on to
    // fileoptions::write(), so they are checked here before output starts.
    for (const double rate : m.rapidRates)
        if (!settingranges::rapidRate.contains(rate))
            return QStringLiteral("a rapid rate is not a number from 1 to 1000000.");
    const PathRecord& p = record.path;
    if (SaveProblem problem = rowwriter::tripleProblem(p.firstPoint, "the first point"))
        return problem;
    if (SaveProblem problem = rowwriter::directionProblem(p.firstNormal, "the first normal"))
        return problem;
    if (SaveProblem problem = rowwriter::tripleProblem(p.lastPoint, "the last point"))
        return problem;
    if (SaveProblem problem = rowwriter::directionProblem(p.lastNormal, "the last normal"))
        return problem;
    if (SaveProblem problem = rowwriter::pointRowsProblem(p.points, p.normals))
        return problem;
    // An empty optional means that nothing was computed, which is no problem.
    if (p.jointRows)
        return rowwriter::jointRowsProblem(*p.jointRows);
    return std::nullopt;
}

void labelled(TextSink& out, std::string_view label, double value)
{
    // Nothing is put between label and number, so the label brings its own "=" and space.
    out.text(label);
    out.number(value);
    out.endLine();
}

void limits(TextSink& out, std::string_view minLabel, double min, std::string_view maxLabel,
            double max)
{
    out.text(minLabel);
    out.number(min);
    // This label starts with a space to part it from the minimum, as in "Xmin= -500 Xmax= 500".
    out.text(maxLabel);
    out.number(max);
    out.endLine();
}

void pose(TextSink& out, std::string_view label, const Triple& t)
{
    // The label ends in a line break, so the three numbers stand on the line below it.
    out.text(label);
    rowwriter::triple(out, t);
    out.endLine();
}

template <class Integer> void labelledInteger(TextSink& out, std::string_view label, Integer value)
{
    out.text(label);
    out.number(value);
    out.endLine();
}

void machineBlock(TextSink& out, const MachineRecord& m)
{
    // If two lines here changed places, say x_weight and y_weight, the file would still read
    // without a stop, but each weight would land in the other's field unless readMachine() changed
    // alike.
    out.text("machine\n");
    limits(out, "Xmin= ", m.Xmin, " Xmax= ", m.Xmax);
    limits(out, "Ymin= ", m.Ymin, " Ymax= ", m.Ymax);
    limits(out, "Zmin= ", m.Zmin, " Zmax= ", m.Zmax);
    limits(out, "Amin= ", m.Amin, " Amax= ", m.Amax);
    limits(out, "Cmin= ", m.Cmin, " Cmax= ", m.Cmax);
    labelled(out, "orientation_weight= ", m.orientationWeight);
    labelled(out, "x_weight= ", m.jointWeights[0]);
    labelled(out, "y_weight= ", m.jointWeights[1]);
    labelled(out, "z_weight= ", m.jointWeights[2]);
    labelled(out, "a_weight= ", m.jointWeights[3]);
    labelled(out, "c_weight= ", m.jointWeights[4]);
}

void toolBlock(TextSink& out, const ToolRecord& t)
{
    out.text("tool\n");
    labelled(out, "diameter= ", t.diameter);
    labelled(out, "length= ", t.length);
}

// A trace's line in place of the rows it leaves out.
void rowsLeftOut(TextSink& out, std::size_t count)
{
    out.text("... ");
    out.number(static_cast<unsigned long>(count));
    out.text(" more rows\n");
}

// The path block; `rowsShown` cuts each table of rows short, for a trace.
void pathBlock(TextSink& out, const PathRecord& p, std::size_t rowsShown)
{
    out.text("path_parameters\n");
    pose(out, "first_point\n", p.firstPoint);
    pose(out, "first_normal\n", p.firstNormal);
    pose(out, "last_point\n", p.lastPoint);
    pose(out, "last_normal\n", p.lastNormal);
    labelledInteger(out, "discretisation= ", p.discretisation);
    labelled(out, "precision= ", p.precision);
    labelledInteger(out, "method= ", toInt(p.method));
    labelledInteger(out, "criteria= ", toInt(p.criteria));
    labelledInteger(out, "max_iter= ", p.maxIter);
    labelledInteger(out, "min_nb_iter= ", p.minNbIter);
    labelledInteger(out, "max_nb_iter= ", p.maxNbIter);
    out.text("cartesian_points_and_normals\n");
    // The count is that of the whole table even when rowsShown cuts it: 100 points with rowsShown
    // 10 give the count 100, ten rows and then "... 90 more rows".
    out.number(static_cast<int>(p.points.size()));
    out.endLine();
    const std::size_t shown = std::min(rowsShown, p.points.size());
    // Taking `shown` normals relies on contentProblem() having found as many normals as points.
    rowwriter::pointRows(out, std::span(p.points).first(shown), std::span(p.normals).first(shown));
    if (shown < p.points.size())
        rowsLeftOut(out, p.points.size() - shown);
    // The label is written even when no rows follow; readPath() tells from the next word whether
    // there is a table.
    out.text("joint_coordinates\n");
    // The reader expects one joint row per point, or none at all (nothing computed).
    if (p.jointRows && p.jointRows->size() == p.points.size()) {
        rowwriter::jointRows(out, std::span<const JointValues>(*p.jointRows).first(shown));
        if (shown < p.jointRows->size())
            rowsLeftOut(out, p.jointRows->size() - shown);
    }
}

SaveProblem write(const SimulationRecord& record, QIODevice& device, bool withPartName,
                  std::size_t rowsShown)
{
    // The check comes before the sink exists, so a refused record puts nothing on the device.
    if (SaveProblem problem = contentProblem(record))
        return problem;
    TextSink out(device);
    if (withPartName) {
        out.text("geom_file_name= ");
        const QByteArray name = partNameBytes(record.partFileName);
        out.text(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
        out.endLine();
    }
    machineBlock(out, record.machine);
    toolBlock(out, record.tool);
    pathBlock(out, record.path, rowsShown);
    // The options come after joint_coordinates. When there are no joint rows, a label of the form
    // "name=" is what tells readPath() that no table follows.
    fileoptions::write(out, record);
    return rowwriter::finished(out, device);
}

MachineRecord readMachine(RowReader& in)
{
    MachineRecord m;
    in.label("machine");
    // These values have no setting range: number() refuses only what is not a finite number.
    // `what` merely names the value in a stop.
    const auto pair = [&in](double& value, const char* what) {
        in.label(what);
        value = in.number(what);
    };
    // One axis's line: its limits within the machine dialog's range, the minimum not above the
    // maximum.
    const auto travel = [&in](double& min, const char* minLabel, double& max, const char* maxLabel,
                              const SettingRange& range) {
        in.label(minLabel);
        min = in.number(minLabel, range);
        in.label(maxLabel);
        max = in.number(maxLabel, range);
        // Equal limits pass. Xmin 10 with Xmax -10 stops with "Xmin (10) is above Xmax (-10)".
        if (min > max)
            in.stop(QStringLiteral("%1 (%2) is above %3 (%4)")
                        .arg(QLatin1String(minLabel), QString::number(min, 'g', 6),
                             QLatin1String(maxLabel), QString::number(max, 'g', 6)));
    };
    travel(m.Xmin, "Xmin", m.Xmax, "Xmax", settingranges::linearLimit);
    travel(m.Ymin, "Ymin", m.Ymax, "Ymax", settingranges::linearLimit);
    travel(m.Zmin, "Zmin", m.Zmax, "Zmax", settingranges::linearLimit);
    travel(m.Amin, "Amin", m.Amax, "Amax", settingranges::rotaryLimit);
    travel(m.Cmin, "Cmin", m.Cmax, "Cmax", settingranges::rotaryLimit);
    pair(m.orientationWeight, "orientation_weight");
    pair(m.jointWeights[0], "x_weight");
    pair(m.jointWeights[1], "y_weight");
    pair(m.jointWeights[2], "z_weight");
    pair(m.jointWeights[3], "a_weight");
    pair(m.jointWeights[4], "c_weight");
    return m;
}

ToolRecord readTool(RowReader& in)
{
    ToolRecord t;
    in.label("tool");
    in.label("diameter");
    t.diameter = in.number("diameter", settingranges::toolDiameter);
    in.label("length");
    t.length = in.number("length", settingranges::toolLength);
    return t;
}

PathRecord readPath(RowReader& in)
{
    PathRecord p;
    in.label("path_parameters");
    using namespace settingranges;
    in.label("first_point");
    p.firstPoint = in.triple("first_point", pointCoordinate);
    in.label("first_normal");
    // The range applies to the components as the file has them; the record then holds the unit
    // direction, so a normal of 0 0 0.5 that passes is kept as {0, 0, 1}.
    p.firstNormal = in.direction("first_normal", orientationComponent);
    in.label("last_point");
    p.lastPoint = in.triple("last_point", pointCoordinate);
    in.label("last_normal");
    p.lastNormal = in.direction("last_normal", orientationComponent);
    in.label("discretisation");
    p.discretisation = in.integer("discretisation", settingranges::discretisation);
    in.label("precision");
    p.precision = in.number("precision", settingranges::precision);
    in.label("method");
    const int method = in.integer("method");
    const std::optional<SolverMethod> solver = solverMethodFromInt(method);
    if (!solver)
        in.stop(QStringLiteral("the method %1 names no solver (0, 1 or 2)").arg(method));
    // stop() does not return, so the optional holds a value here. The criteria below follow the
    // same pattern.
    p.method = *solver;
    in.label("criteria");
    const int criteria = in.integer("criteria");
    const std::optional<CriteriaKind> kind = criteriaKindFromInt(criteria);
    if (!kind)
        in.stop(QStringLiteral("the criteria %1 name no criteria (0 or 1)").arg(criteria));
    p.criteria = *kind;
    in.label("max_iter");
    p.maxIter = in.whole("max_iter", maxIterations);
    in.label("min_nb_iter");
    p.minNbIter = in.whole("min_nb_iter");
    in.label("max_nb_iter");
    p.maxNbIter = in.whole("max_nb_iter");
    // Files of earlier copies of the program held this option here, before the points.
    if (in.optionalLabel("exact_angle_steps="))
        p.exactAngleSteps = in.integer("exact_angle_steps") != 0;
    in.label("cartesian_points_and_normals");
    // Checks the count against the remaining text and the memory before pointRows() reserves room.
    // The same n serves the joint rows, for which the file holds no count of their own.
    const int n = in.count("cartesian_points_and_normals", RowReader::shortestPointRow);
    in.pointRows(n, p.points, p.normals);
    in.label("joint_coordinates");
    // A file that ends here, or goes on with its options, holds points but nothing computed
    // for them.
    if (n == 0 || !(in.atEnd() || in.nextIsLabel())) {
        // Reached when there are no points or a plain value comes next. With n = 0 the record gets
        // an empty table rather than none. Otherwise exactly n rows are wanted: 5 points with only
        // 3 joint rows stop at "joint row 4".
        p.jointRows.emplace();
        in.jointRows(n, *p.jointRows);
    }
    return p;
}

SimulationRecord readRecord(RowReader& in)
{
    SimulationRecord record;
    in.label("geom_file_name");
    // Taken as the rest of the line and not as a word, since a file name may hold spaces.
    record.partFileName = partName(in.restOfLine());
    record.machine = readMachine(in);
    record.tool = readTool(in);
    record.path = readPath(in);
    fileoptions::read(in, record);
    return record;
}

ReadResult<SimulationRecord> read(QByteArrayView text, const ReadControl& control,
                                  const QString& fileName)
{
    return RowReader::run<SimulationRecord>(text, control, fileName, readRecord);
}

} // namespace

SaveProblem writeSimulation(const SimulationRecord& record, QIODevice& device)
{
    // The largest possible limit makes std::min() in pathBlock() pick the full table, so no row is
    // left out.
    return write(record, device, true, std::numeric_limits<std::size_t>::max());
}

SaveProblem writePathBlock(const SimulationRecord& record, QIODevice& device, std::size_t rowsShown)
{
    // Writes the machine, the tool and the options as well as the path; only the part name line is
    // left out. The text is for looking at and not for reading back, since the reader begins with
    // the name line and wants as many rows as the count says.
    return write(record, device, false, rowsShown);
}

SaveProblem saveSimulationFile(const QString& fileName, const SimulationRecord& record)
{
    return saveWhole(fileName,
                     [&record](QIODevice& device) { return writeSimulation(record, device); });
}

ReadResult<SimulationRecord> readSimulationText(QByteArrayView text, const ReadControl& control)
{
    return read(text, control, QString());
}

ReadResult<SimulationRecord> readSimulationFile(const QString& fileName, const ReadControl& control)
{
    QString problem;
    const std::optional<QByteArray> text = readWhole(fileName, control.memoryBytes, problem);
    if (!text)
        return {std::nullopt, problem, false, {}};
    // The reader works on a view of *text, which must live until read() returns. The part name
    // outlasts it because partName() makes a QString of its own.
    return read(*text, control, shownName(fileName));
}
