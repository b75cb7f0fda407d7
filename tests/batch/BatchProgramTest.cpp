// `mirelo --batch --program`: a program's rows checked with their lines, with or without the
// part, written as joint rows and as the program's own G-code.
#include "MireloProcess.h"
#include "NgcReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A rapid to a start, a line, a half circle, and a rapid above the top of the Z travel.
constexpr char job[] = "N10 G21 G90 G94\n"
                       "N20 G0 X0 Y0 Z300\n"
                       "G1 X10 F500\n"
                       "G3 X-10 Y0 I-10 J0\n"
                       "G0 Z700\n"
                       "M30\n";

struct BatchProgramTest : ::testing::Test
{
    BatchProgramTest()
    {
        QFile out(file("job.ngc"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(job);
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    MireloRun run(const QStringList& arguments) const
    {
        return runMirelo(QStringList{QStringLiteral("--batch"), QStringLiteral("--program"),
                                     QStringLiteral("job.ngc")}
                             + arguments,
                         folder.path());
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(BatchProgramTest, ChecksTheRowsAndNamesTheirLines)
{
    const MireloRun alone = run({"--check", "--step", "0", "--joints", "out.jnt"});
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_EQ(alone.err, QString());
    EXPECT_EQ(
        alone.out.toStdString(),
        "4 rows: Z outside its limits at 1 pose, worst 700.0 mm at pose 4 (line 5); no "
        "collision; nothing nearer than 20 mm to the head or the tool; no part: the workpiece "
        "is left out of the collision check\n"
        "Program: estimated run time 8 s\n");
    const QStringList rows =
        QString::fromUtf8(contentOf(file("out.jnt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("4"));
    EXPECT_EQ(rows[3].split(QLatin1Char('\t')).value(0).toDouble(), -10.0);

    // With the part the workpiece is checked; the default step of 1 mm cuts the feed moves.
    const MireloRun withPart = run({"--check", "--part", samplePart("plate.brep")});
    EXPECT_EQ(withPart.exitCode, 2);
    EXPECT_EQ(withPart.err, QString());
    EXPECT_TRUE(
        withPart.out.startsWith(QStringLiteral("44 rows: Z outside its limits at 1 pose, worst "
                                               "700.0 mm at pose 44 (line 5)")))
        << withPart.out.toStdString();
}

TEST_F(BatchProgramTest, WritesTheProgramsRowsAsGCode)
{
    const MireloRun written = run({"--step", "0", "--gcode", "out.ngc", "--force"});
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.err, QString());
    const NgcProgram program = readNgc(QString::fromUtf8(contentOf(file("out.ngc"))));
    EXPECT_TRUE(program.faults.isEmpty()) << program.faults.join('\n').toStdString();
    // The export's lead-in, then one move per row of the program.
    ASSERT_EQ(program.moves.size(), 3u + 4u);
    EXPECT_TRUE(
        program.comments.contains(QStringLiteral("method: rows read from the program job.ngc")))
        << program.comments.join('\n').toStdString();

    // Without --force the row above the travel is refused, as for a computed table.
    const MireloRun refused = run({"--step", "0", "--gcode", "again.ngc"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("pose 4: Z = 700 is outside its travel")))
        << refused.err.toStdString();
}

// A program that drives the tool down into the plate: the collision check names its line, and
// the program is written again only when forced.
TEST_F(BatchProgramTest, ACollisionNamesTheProgramsLine)
{
    QFile dive(file("dive.ngc"));
    ASSERT_TRUE(dive.open(QIODevice::WriteOnly));
    dive.write("G0 X0 Y0 Z300\nG1 Z70 F500\nG0 Z300\nM2\n");
    dive.close();
    const QStringList arguments{
        "--batch", "--program", "dive.ngc", "--part", samplePart("plate.brep"), "--step", "0"};
    const MireloRun checked = runMirelo(arguments + QStringList{"--check"}, folder.path());
    EXPECT_EQ(checked.exitCode, 2);
    EXPECT_TRUE(checked.out.startsWith(
        QStringLiteral("3 rows: tool gouges the part at 1 pose, first at pose 2 (line 2)")))
        << checked.out.toStdString();

    const MireloRun refused =
        runMirelo(arguments + QStringList{"--gcode", "out.ngc"}, folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.contains(QStringLiteral("the machine collides: tool gouges the part at 1 "
                                            "pose, first at pose 2 (line 2)")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(file("out.ngc")));
}
