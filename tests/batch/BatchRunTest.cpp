// `mirelo --batch` as a script runs it: listing faces, computing and writing files, checking,
// and refusing bad input with one line and no file written.
#include "MireloProcess.h"
#include "NgcReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the batch program as a user's script would, each time in the test's own temporary folder,
// and judges it by its exit code, its two streams and the files it leaves. The fixture's run()
// adds --batch and starts the program there, so relative output names land where file(),
// filesInFolder() and contentOf() look for them. The tests share one reading of the exit code: 0
// for a finished run, 1 for a refusal, 2 for a check that found rows the machine cannot run. Runs
// that build on each other, such as a save followed by a reload, pass their state through files in
// that folder.
struct BatchRunTest : ::testing::Test
{
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Hidden files are listed too, so a leftover dot file would show up. The names come sorted,
    // which lets a test compare the whole list with a literal one.
    QStringList filesInFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }
    MireloRun run(const QStringList& arguments) const
    {
        return runMirelo(QStringList{QStringLiteral("--batch")} + arguments, folder.path());
    }
    // Skipping empty parts drops the piece after the last newline, so size() is the number of
    // lines with text. A blank line inside the content would be dropped as well and shift the
    // indices after it.
    static QStringList lines(const QByteArray& content)
    {
        return QString::fromUtf8(content).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The folder is removed with the fixture, and googletest builds a new fixture for each test,
    // so no test sees another's files.
    QTemporaryDir folder;
    // The expected numbers in the tests follow this part: ten faces, of which face 1 has four
    // edges on its outer wire and face 2 has eight.
    const QString plate = samplePart("plate.brep");
};

} // namespace

// Pins the numbering that --face relies on in the other tests, along with the tab-separated
// columns of a listed face.
TEST_F(BatchRunTest, ListsEveryFaceOfThePart)
{
    const MireloRun listed = run({"--part", plate, "--list-faces"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.err, QString());
    const QStringList faces = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An assertion that stops the test, because the lines are indexed right after it.
    ASSERT_EQ(faces.size(), 10);
    // The last column agrees with the edge counts used further down: 4 for face 1, 8 for face 2.
    EXPECT_EQ(faces[0], QStringLiteral("1\tplane\t840.000\t4"));
    EXPECT_EQ(faces[1], QStringLiteral("2\tplane\t9476.389\t8"));
    EXPECT_EQ(faces[2], QStringLiteral("3\tcylinder\t282.743\t4"));
    // Listing is output on the stream alone and leaves nothing in the folder.
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(BatchRunTest, EachMethodWritesItsFiles)
{
    // The top face's outer wire has 8 edges: 8 x 50 samples framed by two transitions of 51.
    for (const char* method : {"0", "1"}) {
        SCOPED_TRACE(method);
        // Both passes use the same three output names, so the second run finds the first one's
        // files in place and must still finish with exit code 0.
        const MireloRun computed =
            run({"--part", plate, "--face", "2", "--method", method, "--joints", "out.jnt",
                 "--points", "out.pts", "--gcode", "out.ngc"});
        EXPECT_EQ(computed.exitCode, 0);
        EXPECT_EQ(computed.err, QString()) << "no progress into a pipe";
        EXPECT_TRUE(computed.out.startsWith(QLatin1String("G-code: estimated run time ")))
            << computed.out.toStdString();
        const QStringList joints = lines(contentOf(file("out.jnt")));
        // One line for the count and one per row: 8 x 50 + 2 x 51 = 502 rows, hence 503 lines.
        ASSERT_EQ(joints.size(), 503);
        EXPECT_EQ(joints[0], QStringLiteral("502"));
        // A joint row holds five values with tabs between them and none after the last; a trailing
        // tab would make split() return six parts.
        EXPECT_EQ(joints[1].split(QLatin1Char('\t')).size(), 5);
        const QStringList points = lines(contentOf(file("out.pts")));
        ASSERT_EQ(points.size(), 503);
        // Six values, the position and then the normal, each followed by a tab, the last one
        // included. Reading code that splits on tabs gets an empty seventh part.
        EXPECT_EQ(points[1], QStringLiteral("0\t0\t200\t0\t0\t1\t"));
        const NgcProgram program = readNgc(QString::fromUtf8(contentOf(file("out.ngc"))));
        EXPECT_TRUE(program.faults.isEmpty()) << program.faults.join('\n').toStdString();
        EXPECT_EQ(program.moves.size(), program.movesExpected(502));
        EXPECT_TRUE(program.ended);
        // Comparing the complete list also catches an extra file, such as a temporary one left
        // behind by the writing.
        EXPECT_EQ(filesInFolder(), (QStringList{"out.jnt", "out.ngc", "out.pts"}));
    }
    // A custom path: two of the edges, each 50 samples, with the two transitions.
    const MireloRun custom = run({"--part", plate, "--face", "2", "--edges", "1,3", "--method", "0",
                                  "--points", "custom.pts"});
    EXPECT_EQ(custom.exitCode, 0);
    // The total is 2 x 50 + 2 x 51 = 202. value(0) gives an empty string for an empty file, so the
    // test then fails on the comparison instead of reading past the end.
    EXPECT_EQ(lines(contentOf(file("custom.pts"))).value(0), QStringLiteral("202"));
}

TEST_F(BatchRunTest, CheckPrintsItsSummaryAndFailsOnRowsTheMachineCannotRun)
{
    // Two edges of the plate's top: the tool's shank stays a ball's radius above the top.
    const MireloRun runnable =
        run({"--part", plate, "--face", "2", "--edges", "1,2", "--method", "0", "--check"});
    EXPECT_EQ(runnable.exitCode, 0);
    // The default tool diameter is 19.05 mm, so the ball's radius is 9.525 mm, printed as 9.52.
    // Pose 51 is the last of the 51 poses in the first transition.
    EXPECT_EQ(runnable.out,
              QStringLiteral("202 poses: the machine can run every pose; no collision; "
                             "nearest approach 9.52 mm at pose 51\n"));

    const MireloRun outside =
        run({"--part", plate, "--face", "1", "--method", "0", "--check", "--joints", "out.jnt"});
    // Code 2 and not 1: the run did its work, and it is the check that found rows out of reach. A
    // script can tell this from a refusal.
    EXPECT_EQ(outside.exitCode, 2);
    // Face 1 has four edges, so 4 x 50 + 2 x 51 = 302 poses. The comparison stops after the Z
    // count and leaves the rest of the summary open.
    EXPECT_TRUE(
        outside.out.startsWith(QLatin1String("302 poses: Z outside its limits at 222 poses")))
        << outside.out.toStdString();
    // The findings belong to the normal output; the error stream stays empty even though the exit
    // code is not 0.
    EXPECT_EQ(outside.err, QString());
    EXPECT_EQ(lines(contentOf(file("out.jnt"))).value(0), QStringLiteral("302"))
        << "the files are written";
}

TEST_F(BatchRunTest, ForceWritesTheProgramOfRowsOutsideTheTravel)
{
    // Kept in one list so that the refused and the forced run differ in --force and nothing else.
    const QStringList arguments{"--part",  plate,     "--face", "1",   "--method",      "0",
                                "--gcode", "out.ngc", "--feed", "600", "--safe-height", "500"};
    const MireloRun refused = run(arguments);
    EXPECT_EQ(refused.exitCode, 1);
    // The message names one pose, its value and the travel it misses: 58.9843 lies below the lower
    // end, 63.5. Without --check the same kind of row ends in code 1, since the program is
    // refused.
    EXPECT_EQ(refused.err,
              QStringLiteral("mirelo: --gcode out.ngc: pose 41: Z = 58.9843 is outside its "
                             "travel 63.5 to 513.969 (--force writes it anyway)\n"));
    EXPECT_TRUE(filesInFolder().isEmpty());

    const MireloRun forced = run(arguments + QStringList{"--force"});
    EXPECT_EQ(forced.exitCode, 0);
    const NgcProgram program = readNgc(QString::fromUtf8(contentOf(file("out.ngc"))));
    // Must hold before the moves are indexed below.
    ASSERT_EQ(program.moves.size(), program.movesExpected(302));
    // The first move goes to the height given with --safe-height.
    EXPECT_EQ(program.moves[0].end[2], 500.0);
    // Index 3 is the first move after the three of the lead-in, and it carries the value of
    // --feed.
    EXPECT_EQ(program.moves[3].feed, 600.0);
    // The row that was refused is in the program as computed, not pulled up to the travel's end at
    // 63.5.
    EXPECT_TRUE(std::any_of(program.moves.begin(), program.moves.end(),
                            [](const NgcProgram::Move& move) { return move.end[2] == 58.9843; }));
}

// Each case is one mistake in an otherwise plausible command line. The files that some cases name
// are created first, so that those cases fail for the reason they state and not for a missing
// file.
TEST_F(BatchRunTest, BadInputGivesOneLineAndWritesNothing)
{
    // The first line is that of a BREP text file and the rest is not, so the name and the opening
    // alone must not make it pass as a part.
    QFile notAShape(file("not-a-shape.brep"));
    ASSERT_TRUE(notAShape.open(QIODevice::WriteOnly));
    notAShape.write("DBRep_DrawableShape\nthis is not a shape\n");
    // Closing flushes the text to disk before another process reads it; the same holds for the two
    // files below.
    notAShape.close();

    const struct
    {
        const char* name;
        QStringList arguments; // each run also asks for --joints out.jnt unless it names the file
        // The start of the message after "mirelo: ". A case may stop early where the rest is not
        // its concern.
        const char* says;
    } cases[] = {
        {"unknown flag", {"--part", plate, "--face", "2", "--bogus"}, "Unknown option 'bogus'."},
        {"flag without its value", {"--part", plate, "--face"}, "Missing value after '--face'."},
        {"stray argument",
         {"--part", plate, "--face", "2", "plate.brep"},
         "unexpected argument \"plate.brep\""},
        {"no part", {"--face", "2"}, "--part: a part file is needed"},
        {"no face", {"--part", plate}, "--face: a face is needed (--list-faces shows them)"},
        {"missing part file",
         {"--part", "missing.brep", "--face", "2"},
         "--part: The part file missing.brep does not exist."},
        {"not a shape",
         {"--part", "not-a-shape.brep", "--face", "1"},
         "--part: The file not-a-shape.brep is not a part file"},
        {"face past the last",
         {"--part", plate, "--face", "11"},
         "--face 11: the part has 10 faces"},
        {"face 0", {"--part", plate, "--face", "0"}, "--face 0: must be a whole number, 1 or more"},
        {"edge not on the outer wire",
         {"--part", plate, "--face", "1", "--edges", "2,5"},
         "--edges: edge 5 is not on the outer wire of face 1, which has 4 edges"},
        {"edge given twice",
         {"--part", plate, "--face", "1", "--edges", "2,1,2"},
         "--edges 2,1,2: edge 2 is given twice"},
        {"edge list with a word",
         {"--part", plate, "--face", "1", "--edges", "1,x"},
         "--edges 1,x: \"x\" is not an edge number (1 or more)"},
        {"method out of range",
         {"--part", plate, "--face", "2", "--method", "3"},
         "--method 3: must be a whole number from 0 to 2"},
        {"criteria out of range",
         {"--part", plate, "--face", "2", "--criteria", "0"},
         "--criteria 0: must be a whole number from 1 to 2"},
        {"no samples",
         {"--part", plate, "--face", "2", "--discretisation", "0"},
         "--discretisation 0: must be a whole number, 1 or more"},
        {"precision not a number",
         {"--part", plate, "--face", "2", "--precision", "fine"},
         "--precision fine: is not a number"},
        {"negative feed",
         {"--part", plate, "--face", "2", "--feed", "-5"},
         "--feed -5: must be above 0"},
        {"unknown feed mode",
         {"--part", plate, "--face", "2", "--feed-mode", "G93"},
         "--feed-mode G93: must be per-minute or inverse-time"},
        {"tool that cannot be made",
         {"--part", plate, "--face", "2", "--tool-length", "5"},
         "--tool-diameter 19.05 --tool-length 5: no tool can be made (the length must be above "
         "half the diameter)"},
        {"output folder missing",
         {"--part", plate, "--face", "2", "--points", "no/such/folder/out.pts"},
         "--points no/such/folder/out.pts: cannot be written: No such file or directory"},
        {"two outputs in one file",
         {"--part", plate, "--face", "2", "--points", "out.jnt"},
         "--points out.jnt: is the same file as --joints out.jnt"},
        {"missing settings file",
         {"--part", plate, "--face", "2", "--settings", "base.sim"},
         "--settings: Cannot open base.sim"},
        {"bad settings file",
         {"--part", plate, "--face", "2", "--settings", "bad.sim"},
         "--settings: Cannot read bad.sim, line 3"},
        {"settings from a device",
         {"--part", plate, "--face", "2", "--settings", "/dev/zero"},
         "--settings: Cannot open /dev/zero: it is a device, not a regular file"},
        {"settings from a folder",
         {"--part", plate, "--face", "2", "--settings", "."},
         "--settings: Cannot open .: it is a folder, not a file"},
        {"step without a program",
         {"--part", plate, "--face", "2", "--step", "1"},
         "--step 1: needs --program"},
        {"negative step", {"--program", "job.ngc", "--step", "-1"}, "--step -1: must be 0 or more"},
        {"face of a program",
         {"--program", "job.ngc", "--part", plate, "--face", "2"},
         "--face 2: a program read with --program has no path on the part"},
        {"points of a program",
         {"--program", "job.ngc", "--points", "out.pts"},
         "--points out.pts: a program read with --program has no path on the part"},
        {"method of a program",
         {"--program", "job.ngc", "--method", "0"},
         "--method 0: the rows of a program read with --program are not computed"},
        {"missing program", {"--program", "missing.ngc"}, "--program: Cannot open missing.ngc"},
        {"program refused",
         {"--program", "job.ngc"},
         "--program: Cannot read job.ngc, line 2: \"G81\": canned cycles are not read."},
        {"program as an output",
         {"--program", "job.ngc", "--gcode", "job.ngc"},
         "--gcode job.ngc: is the same file as --program job.ngc"},
    };
    QFile job(file("job.ngc"));
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    job.write("G0 X0 Y0 Z300\nG81 X0 Y0 Z-1 R1\nM2\n");
    job.close();
    QFile bad(file("bad.sim"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The bad number stands on the third line, which is the line the expected message names.
    bad.write("geom_file_name= part.brep\nmachine\nXmin= oops\n");
    bad.close();
    // Taken after the three input files exist, so that any name added later comes from a run.
    const QStringList before = filesInFolder();
    for (const auto& c : cases) {
        // The case's arguments go last on purpose: in "flag without its value" the bare --face has
        // to be the final word, or it would take the next one as its value. The leading --joints
        // also gives every case an output that could be written, and is what "two outputs in one
        // file" collides with.
        const MireloRun refused = run(QStringList{"--joints", "out.jnt"} + c.arguments);
        EXPECT_EQ(refused.exitCode, 1) << c.name;
        EXPECT_EQ(refused.out, QString()) << c.name;
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("mirelo: ") + QString::fromUtf8(c.says)))
            << c.name << ": " << refused.err.toStdString();
        // Together with the check for a final newline below, this means exactly one line of text:
        // a single newline, and it stands at the end.
        EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1)
            << c.name << ": " << refused.err.toStdString();
        EXPECT_TRUE(refused.err.endsWith(QLatin1Char('\n'))) << c.name;
        EXPECT_EQ(filesInFolder(), before) << c.name;
    }
}

TEST_F(BatchRunTest, SettingsComeFromASimulationFileAndTheRunIsSavedAsOne)
{
    // A first run saves its settings and results; a second takes its tool and limits from it.
    const MireloRun first = run({"--part", plate, "--face", "1", "--method", "1", "--tool-length",
                                 "150", "--exact-angle-steps", "--continuous-rotary",
                                 "--outward-normals", "--sim", "first.sim"});
    // The second run reads first.sim, so there is no use going on if it was not written.
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QStringList saved = lines(contentOf(file("first.sim")));
    EXPECT_TRUE(saved.contains(QStringLiteral("length= 150")));
    EXPECT_TRUE(saved.contains(QStringLiteral("exact_angle_steps= 1")));
    EXPECT_TRUE(saved.contains(QStringLiteral("continuous_rotary= 1")));
    EXPECT_TRUE(saved.contains(QStringLiteral("outward_normals= 1")));
    EXPECT_EQ(saved.value(0), QStringLiteral("geom_file_name= ") + plate);

    // An option of a newer program is named on the error stream and the run goes on.
    QFile settings(file("first.sim"));
    // Appending keeps the saved settings as they are and puts the unknown option on a line of its
    // own after them.
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("rotary_table= 2\n");
    settings.close();
    const MireloRun second = run({"--part", plate, "--face", "1", "--method", "0", "--settings",
                                  "first.sim", "--sim", "second.sim"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    // The appended line's number is the count of saved lines plus one. That works because lines()
    // leaves out blank lines and the saved file is taken to have none.
    EXPECT_EQ(second.err,
              QStringLiteral("mirelo: --settings: first.sim, line %1: the option "
                             "\"rotary_table=\" is not one this program knows; its "
                             "line was passed over.\n")
                  .arg(saved.size() + 1));
    const QStringList again = lines(contentOf(file("second.sim")));
    // This run had no --tool-length, so the 150 can come only from the settings file.
    EXPECT_TRUE(again.contains(QStringLiteral("length= 150")));
    // A flag wins over the settings file: first.sim was saved with method 1.
    EXPECT_TRUE(again.contains(QStringLiteral("method= 0")));
    // The settings file's exact angle steps, continuous rotary axes and normals out of the
    // material hold without the flags.
    EXPECT_TRUE(again.contains(QStringLiteral("exact_angle_steps= 1")));
    EXPECT_TRUE(again.contains(QStringLiteral("continuous_rotary= 1")));
    EXPECT_TRUE(again.contains(QStringLiteral("outward_normals= 1")));
    // Its points are this run's own, one joint row each, and the options' lines follow them.
    const qsizetype count = again.indexOf(QStringLiteral("cartesian_points_and_normals"));
    // indexOf() gives -1 when the heading is missing, and the next line would then read the file's
    // first line as the number of points.
    ASSERT_GE(count, 0);
    const int points = again.value(count + 1).toInt();
    // toInt() gives 0 for text that is not a number, so this also catches a missing count.
    EXPECT_GT(points, 0);
    // From the heading on there are seven lines besides the rows, and two rows for each point: 302
    // points would make 604 row lines. An extra line carried over from first.sim after the heading
    // would break the total.
    EXPECT_EQ(again.size(), count + 7 + 2 * points);
    // The space after the 1 closes the field, so a longer number starting with 1 does not match.
    EXPECT_TRUE(again.last().startsWith(QStringLiteral("path_on_part= 1 ")))
        << again.last().toStdString();
}

// The saved run names its path on the part: the kind, the part's face count, the face (the
// part's faces are numbered as --list-faces numbers them), its area, and the edges in path order.
// The settings file's own path is not taken: the run's path is that of --face and --edges.
TEST_F(BatchRunTest, TheSavedRunNamesItsPathOnThePart)
{
    const MireloRun first = run(
        {"--part", plate, "--face", "2", "--edges", "3,1", "--method", "0", "--sim", "first.sim"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QStringList firstLine =
        lines(contentOf(file("first.sim"))).last().split(QLatin1Char(' '));
    // Six fields before the edges, the key among them, and then one for each of the two edges: 6 +
    // 2 = 8.
    ASSERT_EQ(firstLine.size(), 8) << firstLine.join(' ').toStdString();
    EXPECT_EQ(firstLine[0], QStringLiteral("path_on_part="));
    EXPECT_EQ(firstLine[1], QStringLiteral("2")) << "a custom path";
    EXPECT_EQ(firstLine[3], QStringLiteral("2"));
    EXPECT_EQ(firstLine[5], QStringLiteral("2"));
    // Two different edges were asked for, so the same one twice would be wrong; the numbers
    // themselves are left open.
    EXPECT_NE(firstLine[6], firstLine[7]);

    const MireloRun second = run({"--part", plate, "--face", "1", "--method", "0", "--settings",
                                  "first.sim", "--sim", "second.sim"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QStringList secondLine =
        lines(contentOf(file("second.sim"))).last().split(QLatin1Char(' '));
    // The fields up to index 5 are read next; how many edges follow is checked at the end.
    ASSERT_GE(secondLine.size(), 6);
    EXPECT_EQ(secondLine[1], QStringLiteral("1")) << "the whole outer wire";
    // Both runs read the same part, so the face count must agree although the face differs.
    EXPECT_EQ(secondLine[2], firstLine[2]);
    EXPECT_EQ(secondLine[3], QStringLiteral("1"));
    // Field 5 says how many edges follow, so a line with four of them has ten fields.
    EXPECT_EQ(secondLine.size(), 6 + secondLine[5].toInt());
}

// The window asks before a run of over a million poses; a script has asked for it already.
TEST_F(BatchRunTest, ARunOfOverAMillionPosesGoesOn)
{
    const MireloRun big = run(
        {"--part", plate, "--face", "2", "--method", "0", "--discretisation", "100000", "--check"});
    EXPECT_EQ(big.err, QString());
    // Each transition has one pose more than an edge has samples: 8 x 100000 + 2 x 100001 =
    // 1000002.
    EXPECT_TRUE(big.out.startsWith(QStringLiteral("1000002 poses"))) << big.out.toStdString();
    // What the check finds on this path is not the point here, so 0 and 2 both pass; a refusal
    // does not.
    EXPECT_NE(big.exitCode, 1);
}

TEST_F(BatchRunTest, HelpListsEveryFlagAndVersionNamesTheProgram)
{
    // Started without run(), so --help and --version are shown to work without --batch.
    const MireloRun help = runMirelo({"--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    // The placeholders are part of the comparison, so renaming a value in the help text fails here
    // too.
    for (const char* flag : {"--batch",
                             "--part <file>",
                             "--face <n>",
                             "--edges <i,j,...>",
                             "--list-faces",
                             "--method <m>",
                             "--discretisation <n>",
                             "--precision <p>",
                             "--max-iter <n>",
                             "--criteria <c>",
                             "--tool-length <mm>",
                             "--tool-diameter <mm>",
                             "--exact-angle-steps",
                             "--continuous-rotary",
                             "--outward-normals",
                             "--settings <file>",
                             "--joints <file>",
                             "--points <file>",
                             "--sim <file>",
                             "--gcode <file>",
                             "--feed <mm/min>",
                             "--safe-height <mm>",
                             "--feed-mode <mode>",
                             "--force",
                             "--check",
                             "--trace",
                             "--help",
                             "--version",
                             "--program <file>",
                             "--step <mm>"})
        EXPECT_TRUE(help.out.contains(QLatin1String(flag))) << flag;
    const MireloRun version = runMirelo({"--version"}, folder.path());
    EXPECT_EQ(version.exitCode, 0);
    // The trailing space makes sure something follows the name, while the version itself may
    // change freely.
    EXPECT_TRUE(version.out.startsWith(QLatin1String("mirelo "))) << version.out.toStdString();
}

// The cap's base stands on the C table: a path round it drives the tool through the table. The
// check says so and fails, and the program is written only when forced.
TEST_F(BatchRunTest, CollisionsFailTheCheckAndRefuseTheProgram)
{
    const QStringList base{"--part", samplePart("cylinder-cap.brep"), "--face", "5", "--method",
                           "0"};
    const MireloRun checked = run(base + QStringList{"--check"});
    EXPECT_EQ(checked.exitCode, 2);
    // The two counts overlap: 228 + 146 = 374 is more than the 302 poses, so at least 72 poses
    // both gouge the part and touch the table. Each kind of collision names its own first pose.
    EXPECT_TRUE(checked.out.startsWith(
        QLatin1String("302 poses: tool gouges the part at 228 poses, first at "
                      "pose 38; tool touches the C table at 146 poses, first at pose 51")))
        << checked.out.toStdString();
    EXPECT_EQ(checked.err, QString());

    const MireloRun refused = run(base + QStringList{"--gcode", "out.ngc"});
    EXPECT_EQ(refused.exitCode, 1);
    // The start gives the reason and the end the way out; the details between them are left open.
    EXPECT_TRUE(refused.err.startsWith(
        QLatin1String("mirelo: --gcode out.ngc: the machine collides: tool gouges")))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith(QLatin1String(" (--force writes it anyway)\n")))
        << refused.err.toStdString();
    // The collision is found before the output is put in place, so a refused program leaves no
    // partial file.
    EXPECT_TRUE(filesInFolder().isEmpty());

    const MireloRun forced = run(base + QStringList{"--gcode", "out.ngc", "--force"});
    EXPECT_EQ(forced.exitCode, 0);
    // The 302 poses and the three moves of the lead-in make 305, so no colliding row was dropped.
    EXPECT_EQ(readNgc(QString::fromUtf8(contentOf(file("out.ngc")))).moves.size(), 305u);
}
