// The simulation file: the exact text written, positional reading, round trips and refusals.
#include "SimulationFile.h"
#include "FileRecords.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace filerecords;

namespace {

// Splits text so that index i holds line i + 1. The line break at the end would add an empty
// entry, which is dropped; one entry goes at most, so real blank lines at the end still count.
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

// For texts that must be readable. On failure the test is marked as failed and an empty record is
// returned instead of an absent value being dereferenced; the comparisons of the caller then go on
// with that record.
SimulationRecord readBack(const QByteArray& text)
{
    ReadResult<SimulationRecord> result = readSimulationText(text);
    EXPECT_TRUE(result) << result.problem.toStdString();
    return result ? *result.value : SimulationRecord{};
}

// Every label replaced by another word; the part file name on line 1 is kept.
QByteArray withOtherLabels(const QByteArray& text)
{
    QList<QByteArray> lines = linesOf(text);
    // A word counts as a label when it starts with a letter or an underscore, at the start of the
    // line or after white space. The "e" of 1e-11 is thus left alone, as that word starts with a
    // digit, while "Xmin=" goes as a whole. The group keeps the white space so that it can be put
    // back.
    const QRegularExpression word(QStringLiteral("(^|\\s)[A-Za-z_][^\\s]*"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        if (i == 0)
            line = QStringLiteral("name:") + line.mid(line.indexOf(QLatin1Char(' ')));
        else
            line.replace(word, QStringLiteral("\\1another_word"));
        lines[i] = line.toUtf8();
    }
    // linesOf() dropped the last line break and join() sets none at the end, so it is added again.
    return lines.join('\n') + '\n';
}

} // namespace

TEST(SimulationFile, StartUpDocumentWithAPartIsWrittenLineForLine)
{
    const QList<QByteArray> expected = {
        "geom_file_name= /data/part.brep",
        "machine",
        "Xmin= -453.133 Xmax= 307.718",
        "Ymin= -210.309 Ymax= 219.258",
        "Zmin= 63.5 Zmax= 513.969",
        "Amin= -15 Amax= 90",
        "Cmin= -100000 Cmax= 100000",
        "orientation_weight= 1",
        "x_weight= 0",
        "y_weight= 0",
        "z_weight= 0",
        "a_weight= 0",
        "c_weight= 0",
        "tool",
        "diameter= 19.05",
        "length= 161.366",
        "path_parameters",
        "first_point",
        "0\t0\t200",
        "first_normal",
        "0\t0\t1",
        "last_point",
        "0\t0\t200",
        "last_normal",
        "0\t0\t1",
        "discretisation= 50",
        "precision= 0.0001",
        "method= 1",
        "criteria= 0",
        "max_iter= 10000",
        "min_nb_iter= 1000000000",
        "max_nb_iter= 0",
        "cartesian_points_and_normals",
        "0",
        "joint_coordinates",
    };
    const QByteArray text = simulationText(startupRecord(QStringLiteral("/data/part.brep")));
    // Checked by itself because linesOf() gives the same lines with or without the last line
    // break.
    ASSERT_TRUE(text.endsWith('\n'));
    const QList<QByteArray> lines = linesOf(text);
    // An ASSERT, since the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(SimulationFile, PointRowsEndWithATabAndJointRowsDoNot)
{
    const QList<QByteArray> lines = linesOf(simulationText(computedRecord()));
    // The 35 lines of a document without points, and three rows in each of the two tables. At
    // index 33 stands the count, at 34 to 36 the points, at 37 the second label and at 38 to 40
    // the joint rows.
    ASSERT_EQ(lines.size(), 35 + 2 * 3);
    EXPECT_EQ(lines[33], "3");
    EXPECT_EQ(lines[34], "1.23457\t-0\t1e-11\t0\t0\t1\t");
    EXPECT_EQ(lines[35], "1.23457e+08\t2.5e-07\t-453.133\t0.3\t0.4\t0\t");
    EXPECT_EQ(lines[37], "joint_coordinates");
    EXPECT_EQ(lines[38], "-12.3457\t210.309\t63.5\t0\t-100000");
    EXPECT_EQ(lines[39], "1e-17\t-1e+22\t513.969\t90\t360");
}

TEST(SimulationFile, ReadsBackEveryValueRoundedToSixDigits)
{
    const SimulationRecord record = computedRecord();
    const SimulationRecord read = readBack(simulationText(record));
    // The file holds six significant digits, so the record read equals the rounded one and not the
    // one that was written.
    expectSameRecord(read, roundedRecord(record));
    // The weight labelled x_weight is the C weight and comes back first.
    EXPECT_EQ(read.machine.jointWeights[0], 0.1);
    // 2 to the power of 32, one more than 32 bits can hold. It must come through writing and
    // reading without being cut or rounded to six digits.
    EXPECT_EQ(read.path.maxNbIter, 4294967296UL);
    // Written again, the read values give the same text as the rounded ones.
    EXPECT_EQ(simulationText(read), simulationText(roundedRecord(record)));
}

TEST(SimulationFile, LabelsAreNotComparedOnlyTheOrderOfValuesCounts)
{
    const QByteArray text = simulationText(computedRecord());
    const QByteArray relabelled = withOtherLabels(text);
    // Makes sure the helper did replace the labels; otherwise the comparison below would hold
    // without showing anything.
    ASSERT_FALSE(relabelled.contains("machine"));
    // This holds for the fixed part of the file, where a value is known by its position. The
    // option lines after the joint rows are found by their labels, and this record writes none.
    EXPECT_EQ(readBack(relabelled), readBack(text));
}

TEST(SimulationFile, AcceptsOtherWhiteSpaceAndExponentWidths)
{
    QByteArray text = simulationText(computedRecord());
    // Windows line ends, a three-digit exponent and blanks for tabs. The line breaks go first, and
    // none of the later replacements touches them.
    text.replace("\n", "\r\n").replace("1e-11", "1e-011").replace("\t", "   ");
    EXPECT_EQ(readBack(text), readBack(simulationText(computedRecord())));
}

TEST(SimulationFile, PartFileNamesKeepBlanksAndLettersOfAnyScript)
{
    const struct
    {
        QByteArray line1;
        // Blanks inside a name are kept, while blanks and the carriage return at its end are not.
        // The same letter is read from its UTF-8 bytes C3 A8 and from the single Latin-1 byte E8,
        // which is no valid UTF-8 before the "c".
        QString name;
    } cases[] = {
        {"geom_file_name= /data/my part.brep", QStringLiteral("/data/my part.brep")},
        {"geom_file_name= /data/pi\xc3\xa8"
         "ce.brep  \r",
         QStringLiteral("/data/pi\u00e8ce.brep")},
        // Latin-1, as files from elsewhere may hold it.
        {"geom_file_name= /data/pi\xe8"
         "ce.brep",
         QStringLiteral("/data/pi\u00e8ce.brep")},
        // No part chosen: the line ends after its label and the rest reads in step.
        {"geom_file_name= ", QString()},
        {"geom_file_name=", QString()},
    };
    const QByteArray rest =
        simulationText(computedRecord()).sliced(simulationText(computedRecord()).indexOf('\n'));
    for (const auto& c : cases) {
        const SimulationRecord read = readBack(c.line1 + rest);
        EXPECT_EQ(read.partFileName, c.name) << c.line1.constData();
        EXPECT_EQ(read.path.points.size(), 3u);
    }
}

TEST(SimulationFile, PartFileNamesAreWrittenInLatin1WhenTheyFitAndReadBack)
{
    const struct
    {
        QString name;
        QByteArray line1;
    } cases[] = {
        {QString(), "geom_file_name= "},
        {QStringLiteral("/data/plate.brep"), "geom_file_name= /data/plate.brep"},
        {QStringLiteral("/data/my pi\u00e8ce.brep"),
         "geom_file_name= /data/my pi\xe8"
         "ce.brep"},
        // Not in Latin-1: UTF-8.
        {QStringLiteral("/data/pi\u00e8ce \u03b1.brep"),
         "geom_file_name= /data/pi\xc3\xa8"
         "ce \xce\xb1.brep"},
        // In Latin-1, but its Latin-1 bytes would read back as "\u00e9": UTF-8.
        {QStringLiteral("/data/\u00c3\u00a9.brep"), "geom_file_name= /data/\xc3\x83\xc2\xa9.brep"},
    };
    SimulationRecord record = computedRecord();
    for (const auto& c : cases) {
        record.partFileName = c.name;
        const QByteArray text = simulationText(record);
        EXPECT_EQ(text.first(text.indexOf('\n')), c.line1);
        // The reader is not told which of the two encodings was used, so each name has to be
        // recognised from its bytes alone.
        EXPECT_EQ(readBack(text).partFileName, c.name);
    }
}

TEST(SimulationFile, OnlyAJointTableOfOneRowPerPointIsWritten)
{
    // After a re-discretisation there is no table, after a cancelled run it is short, after a
    // joint file it has its own count: the points are kept and the file holds no joint rows,
    // which reads as nothing computed.
    SimulationRecord record = computedRecord();
    // A copy, because the loop overwrites the record's own table while two of its cases are built
    // from these rows.
    const std::vector<JointValues> rows = *record.path.jointRows;
    for (const std::optional<std::vector<JointValues>>& table :
         {std::optional<std::vector<JointValues>>(),
          std::optional(std::vector<JointValues>(rows.begin(), rows.begin() + 2)),
          std::optional(std::vector<JointValues>(7, rows.front()))}) {
        // Against three points, the cases are no table, two rows and seven rows: absent, too few
        // and too many.
        record.path.jointRows = table;
        const QByteArray text = simulationText(record);
        // The label is written even without rows, so the fixed part of the file has the same
        // layout in every case.
        EXPECT_TRUE(text.endsWith("joint_coordinates\n"));
        const SimulationRecord read = readBack(text);
        EXPECT_EQ(read.path.points.size(), 3u);
        // Absent, not empty: an empty table would claim a computed result for a path of no points.
        EXPECT_FALSE(read.path.jointRows.has_value());
    }
    // No points: an empty table, computed with no frames.
    const SimulationRecord empty = readBack(simulationText(startupRecord(QString())));
    // Zero rows match zero points, so here the same bare label does mean a table, and an empty
    // one.
    ASSERT_TRUE(empty.path.jointRows.has_value());
    EXPECT_TRUE(empty.path.jointRows->empty());
}

TEST(SimulationFile, RefusesABadFileNamingTheLine)
{
    const QByteArray good = simulationText(computedRecord());
    // Starts from a fresh copy of the good text for each case. The lambda returns by value, so the
    // result outlives its local `text`, although replace() returns a reference. Should `from` not
    // occur, the text stays good and the case fails because it is read without a problem.
    const auto replaced = [&good](const QByteArray& from, const QByteArray& to) {
        QByteArray text = good;
        return text.replace(from, to);
    };
    const struct
    {
        QByteArray text;
        int line;
        // Part of the message, enough to show which rule refused the value. A max_iter of -1 fails
        // as a number that must be "from 0 up", while 0 passes that and fails the range from 1. A
        // count of 2000000000 is understood and found too large; 99999999999 is not accepted as a
        // count at all.
        const char* says;
    } cases[] = {
        {good.first(good.indexOf("1e-17")), 39, "joint row 2), the file ends"},
        {good.first(good.indexOf("-453.133\t0.3")), 36, "point 2), the file ends"},
        {QByteArray(), 1, "the file ends"},
        {replaced("Zmin= 63.5", "Zmin= sixty"), 5, "expected a number (Zmin), found \"sixty\""},
        {replaced("\t1e-11\t", "\t1e-11x\t"), 35, "found \"1e-11x\""},
        {replaced("\t1e-11\t", "\tnan\t"), 35, "found \"nan\""},
        {replaced("\t1e-11\t", "\t1e999\t"), 35, "found \"1e999\""},
        {replaced("\n3\n", "\n2000000000\n"), 34, "count 2000000000"},
        {replaced("\n3\n", "\n-3\n"), 34, "negative"},
        {replaced("\n3\n", "\n99999999999\n"), 34, "expected a count"},
        {replaced("first_normal\n0\t0.6\t0.8", "first_normal\n0\t0\t-0"), 21, "length zero"},
        {replaced("\t0.3\t0.4\t0\t", "\t0\t0\t0\t"), 36, "tool axis of point 2 has length zero"},
        {replaced("method= 2", "method= 7"), 28, "names no solver"},
        {replaced("criteria= 1", "criteria= -1"), 29, "no criteria"},
        {replaced("max_iter= 10000", "max_iter= -1"), 30, "from 0 up"},
        {replaced("discretisation= 50", "discretisation= 50.5"), 26, "found \"50.5\""},
        // Values the dialogs and the flags would refuse.
        {replaced("diameter= 19.05", "diameter= -5"), 15,
         "diameter -5 is outside the range of the tool diameter, 0.1 to 100 mm"},
        {replaced("diameter= 19.05", "diameter= 1e308"), 15, "diameter 1e+308 is outside"},
        {replaced("length= 161.366", "length= 0.5"), 16,
         "length 0.5 is outside the range of the tool length, 1 to 500 mm"},
        {replaced("discretisation= 50", "discretisation= -1"), 26,
         "discretisation -1 is outside the range of the discretisation, 1 to 10000000"},
        {replaced("discretisation= 50", "discretisation= 0"), 26, "discretisation 0 is outside"},
        {replaced("precision= 0.0001", "precision= -0.0001"), 27,
         "precision -0.0001 is outside the range of the precision, 0 to 10"},
        {replaced("max_iter= 10000", "max_iter= 4294967296"), 30,
         "max_iter 4294967296 is outside the range of the maximum number of iterations, 1 to "
         "1000000000"},
        {replaced("max_iter= 10000", "max_iter= 0"), 30, "max_iter 0 is outside"},
        {replaced("Xmin= -453.133", "Xmin= 400"), 3, "Xmin (400) is above Xmax (307.718)"},
        {replaced("Zmax= 513.969", "Zmax= 20000"), 5,
         "Zmax 20000 is outside the range of the limit of X, Y and Z, -10000 to 10000 mm"},
        {replaced("Cmin= -100000", "Cmin= -100001"), 7,
         "Cmin -100001 is outside the range of the limit of A and C, -100000 to 100000 deg"},
        {replaced("last_point\n0\t0\t200", "last_point\n0\t1e+06\t200"), 23,
         "last_point 1e+06 is outside the range of the coordinate of a point"},
        {replaced("first_normal\n0\t0.6\t0.8", "first_normal\n0\t0.6\t2e6"), 21,
         "first_normal 2e+06 is outside the range of the component of an orientation"},
    };
    for (const auto& c : cases) {
        const ReadResult<SimulationRecord> result = readSimulationText(c.text);
        EXPECT_FALSE(result) << c.says;
        // A refused file and a read stopped by the user both give no value; this flag is what
        // tells them apart.
        EXPECT_FALSE(result.cancelled);
        EXPECT_TRUE(result.problem.startsWith(QStringLiteral("Line %1: ").arg(c.line)))
            << result.problem.toStdString() << " / " << c.line;
        EXPECT_TRUE(result.problem.contains(QLatin1String(c.says))) << result.problem.toStdString();
    }
}

TEST(SimulationFile, OptionsAreWrittenAfterTheJointRowsOnlyWhenOn)
{
    SimulationRecord record = computedRecord();
    // The base for the whole test: each expected text below is this one with option lines added,
    // so an option may change nothing before its own line.
    const QByteArray off = simulationText(record);
    EXPECT_FALSE(off.contains("exact_angle_steps"));
    EXPECT_FALSE(off.contains("continuous_rotary"));
    EXPECT_FALSE(off.contains("outward_normals"));
    EXPECT_FALSE(readBack(off).path.exactAngleSteps);
    EXPECT_FALSE(readBack(off).path.continuousRotary);
    EXPECT_FALSE(readBack(off).path.outwardNormals);

    record.path.exactAngleSteps = true;
    const QByteArray on = simulationText(record);
    // The file with the option off, then the option's line: a reader that takes the count
    // after the path settings and stops after the rows reads the same file.
    EXPECT_EQ(on, off + "exact_angle_steps= 1\n");
    const ReadResult<SimulationRecord> read = readSimulationText(on);
    ASSERT_TRUE(read) << read.problem.toStdString();
    // A known option must not be reported; warnings are for labels the reader does not know.
    EXPECT_TRUE(read.warnings.isEmpty());
    expectSameRecord(*read.value, roundedRecord(record));

    // Points with no joint rows (nothing computed): the option's label is not taken for a row.
    record.path.jointRows.reset();
    const SimulationRecord notComputed = readBack(simulationText(record));
    EXPECT_EQ(notComputed.path.points.size(), 3u);
    EXPECT_FALSE(notComputed.path.jointRows.has_value());
    EXPECT_TRUE(notComputed.path.exactAngleSteps);

    // Continuous rotary axes: their own line after the exact steps', read back on its own.
    record = computedRecord();
    record.path.continuousRotary = true;
    EXPECT_EQ(simulationText(record), off + "continuous_rotary= 1\n");
    record.path.exactAngleSteps = true;
    const QByteArray both = simulationText(record);
    // The order in the file is fixed, whatever order the fields were set in: continuous_rotary was
    // switched on first here and is still written second.
    EXPECT_EQ(both, off + "exact_angle_steps= 1\ncontinuous_rotary= 1\n");
    expectSameRecord(readBack(both), roundedRecord(record));
    // A written 0 is as valid as no line at all, and both mean off.
    EXPECT_FALSE(readBack(off + "continuous_rotary= 0\n").path.continuousRotary);

    // Normals out of the material: their own line after the rotary axes', read back on its own.
    record = computedRecord();
    record.path.outwardNormals = true;
    EXPECT_EQ(simulationText(record), off + "outward_normals= 1\n");
    record.path.exactAngleSteps = record.path.continuousRotary = true;
    const QByteArray all = simulationText(record);
    EXPECT_EQ(all, off + "exact_angle_steps= 1\ncontinuous_rotary= 1\noutward_normals= 1\n");
    // Compares whole records, so it also shows that no option line disturbs the reading of another
    // or of the tables.
    expectSameRecord(readBack(all), roundedRecord(record));
    EXPECT_FALSE(readBack(off + "outward_normals= 0\n").path.outwardNormals);
}

TEST(SimulationFile, ThePartPlacementIsWrittenWholeAndOnlyWhenThePartIsPlaced)
{
    SimulationRecord record = computedRecord();
    // With another option on, the expected text below also fixes the place of the placement: after
    // exact_angle_steps.
    record.path.exactAngleSteps = true;
    const QByteArray unplaced = simulationText(record);
    EXPECT_FALSE(unplaced.contains("part_placement"));
    // A turn of -0 degrees is no turn: the file stays as it was.
    record.partPlacement = {0.0, 0.0, 0.0, -0.0};
    // In floating point -0.0 equals 0.0, so a test for "not placed" that compares values accepts
    // it; one that looked at the sign would write a line here.
    EXPECT_EQ(simulationText(record), unplaced);

    // Values the other lines would round to six digits come back whole.
    record.partPlacement = {-300.12345678901234, 0.1, -50.0, 1.0 / 3.0};
    const QByteArray placed = simulationText(record);
    // Six digits would give -300.123 and 0.333333. Here as many digits are written as the value
    // needs to come back as the same number, while 0.1 and -50 stay short. The four numbers are
    // separated by blanks, not by tabs as in the rows.
    EXPECT_EQ(placed, unplaced + "part_placement= -300.1234567890123 0.1 -50 0.3333333333333333\n");
    const ReadResult<SimulationRecord> read = readSimulationText(placed);
    ASSERT_TRUE(read) << read.problem.toStdString();
    // Exact equality on purpose, with no rounded record as in the other round trips.
    EXPECT_TRUE(read.value->partPlacement == record.partPlacement);
    EXPECT_TRUE(read.value->path.exactAngleSteps);
    // A file without the line: the part where its own coordinates put it.
    EXPECT_TRUE(readBack(unplaced).partPlacement.isIdentity());
}

// A machine of the default rapid rates writes no line for them, and a file without the line
// reads as such a machine.
TEST(SimulationFile, RapidRatesAreWrittenOnlyWhenTheyAreNotTheDefaults)
{
    SimulationRecord record = computedRecord();
    const QByteArray defaults = simulationText(record);
    EXPECT_FALSE(defaults.contains("rapid_rates"));
    // The absent line must give the default rates and not zeros, which the reader refuses when
    // they are written out.
    EXPECT_EQ(readBack(defaults).machine.rapidRates, defaultRapidRates);
    // One value differs from whole numbers so that the decimals are seen to be written and read
    // too.
    record.machine.rapidRates = {12000, 12000, 8000.5, 1800, 3600};
    const QByteArray own = simulationText(record);
    EXPECT_EQ(own, defaults + "rapid_rates= 12000 12000 8000.5 1800 3600\n");
    EXPECT_EQ(readBack(own).machine.rapidRates, record.machine.rapidRates);
}

TEST(SimulationFile, OptionsAreReadByTheirLabelInAnyOrderAndUnknownOnesPassedOver)
{
    const QByteArray rows = simulationText(computedRecord());
    // Puts the option between the path settings and the point table, where the reader must look
    // for it before it takes the next line as a label.
    QByteArray oldLayout = rows;
    oldLayout.replace("max_nb_iter= 4294967296\n",
                      "max_nb_iter= 4294967296\nexact_angle_steps= 1\n");
    const struct
    {
        QByteArray text;
        bool exactAngleSteps;
        QStringList warnings;
    } cases[] = {
        // The place where earlier copies of the program wrote it.
        {oldLayout, true, {}},
        {rows + "exact_angle_steps= 0\n", false, {}},
        {rows + "exact_angle_steps=1", true, {}},
        {rows + "part_placement= 1 2 3 90\r\n  exact_angle_steps= 1\npath_edges= 3\n",
         true,
         {"Line 44: the option \"path_edges=\" is not one this program knows; its line was passed "
          "over."}},
        {rows + "rotary= exact_angle_steps= 1\n",
         false,
         {"Line 42: the option \"rotary=\" is not one this program knows; its line was passed "
          "over."}},
    };
    for (const auto& c : cases) {
        const ReadResult<SimulationRecord> read = readSimulationText(c.text);
        ASSERT_TRUE(read) << read.problem.toStdString();
        EXPECT_EQ(read.value->path.exactAngleSteps, c.exactAngleSteps) << c.text.constData();
        EXPECT_EQ(read.warnings, c.warnings);
        // Reading the options must not cost a row or take one too many.
        EXPECT_EQ(read.value->path.jointRows->size(), 3u);
    }
}

TEST(SimulationFile, RefusesABadOptionLineNamingIt)
{
    const QByteArray rows = simulationText(computedRecord());
    QByteArray rowMissing = rows;
    // Cuts the text from the start of joint row 3, which begins with "0.5" and a tab; searching
    // from the end finds that one first. Two of three rows remain.
    rowMissing.chop(rowMissing.size() - rowMissing.lastIndexOf("0.5\t"));
    const struct
    {
        QByteArray text;
        // An option is bound to its line, unlike the tables: a value on the next line does not
        // count, and a word too many is refused. A sixth number row is no option either. Two rows
        // followed by a label are an incomplete table, whereas a label right after
        // "joint_coordinates" means that there is no table.
        const char* problem;
    } cases[] = {
        {rows + "exact_angle_steps= 2\n",
         "Line 42: expected 0 or 1 (exact_angle_steps=), found \"2\"."},
        {rows + "exact_angle_steps=\n1\n",
         "Line 42: expected 0 or 1 (exact_angle_steps=), the line ends."},
        {rows + "exact_angle_steps= 1 1\n",
         "Line 42: expected the end of the line (exact_angle_steps=), found \"1\"."},
        {rows + "exact_angle_steps= 1\nexact_angle_steps= 1\n",
         "Line 43: the option \"exact_angle_steps=\" is given twice."},
        {rows + "0 0 0 0 0\n",
         "Line 42: expected an option (a label ending in \"=\"), found \"0\"."},
        {rows + "part_placement= 1 2 3\n",
         "Line 42: expected a number (part_placement=), the line ends."},
        {rows + "part_placement= 1 2 nan 4\n",
         "Line 42: expected a number (part_placement=), found \"nan\"."},
        {rows + "part_placement= 1 2 3 4 5\n",
         "Line 42: expected the end of the line (part_placement=), found \"5\"."},
        {rows + "rapid_rates= 1000 1000 1000 0 360\n",
         "Line 42: expected a rapid rate from 1 to 1000000 (rapid_rates=), found \"0\"."},
        {rowMissing + "exact_angle_steps= 1\n",
         "Line 41: expected a number (joint row 3), found \"exact_angle_steps=\"."},
    };
    for (const auto& c : cases) {
        const ReadResult<SimulationRecord> read = readSimulationText(c.text);
        EXPECT_FALSE(read);
        // The full text is compared, since the line, the option's label and the word found must
        // all be right for the user to find the place.
        EXPECT_EQ(read.problem.toStdString(), c.problem);
    }
}

TEST(SimulationFile, TheTraceOfTheBlockShowsTheFirstRowsOfEachTable)
{
    SimulationRecord record = computedRecord();
    record.path.exactAngleSteps = true;
    // 250 rows in each of the three tables: equal counts, so the joint rows are written, and more
    // than the 100 shown below.
    record.path.points.assign(250, {1.5, -2.25, 3.125});
    record.path.normals.assign(250, {0.0, 0.6, 0.8});
    record.path.jointRows.emplace(250, JointValues{1.0, 2.0, 3.0, 4.0, 5.0});
    const QList<QByteArray> whole = linesOf(simulationText(record));
    // Writes the block with at most `rowsShown` rows of each table and returns its lines. It goes
    // through the same record as `whole`, so the two can be compared line by line.
    const auto traced = [&record](std::size_t rowsShown) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_FALSE(writePathBlock(record, buffer, rowsShown).has_value());
        return linesOf(buffer.data());
    };

    // Line 2 on, the first 100 rows of each table and the count of the others.
    const QList<QByteArray> trace = traced(100);
    QList<QByteArray> expected = whole.mid(1, 33 + 100);
    expected << "... 150 more rows"
             << "joint_coordinates";
    // Skips 34 lines up to the count, 250 points and the joint label, so index 285 is the first
    // joint row. In each table 250 - 100 = 150 rows are left to be announced.
    expected += whole.mid(34 + 250 + 1, 100);
    expected << "... 150 more rows"
             << "exact_angle_steps= 1";
    EXPECT_EQ(trace, expected);
    // Short tables are copied whole.
    EXPECT_EQ(traced(250), whole.mid(1));
}
