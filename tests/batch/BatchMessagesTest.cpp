// What `mirelo --batch` says on its error stream: the part reader's own reason, the kernel
// check's warning, the input's bytes quoted safely, traces only when asked, and one line with
// status 1 for a run that cannot start or that runs out of memory.
#include "BatchText.h"
#include "MireloProcess.h"
#include "PartReader.h"
#include "Sanitizers.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// gtest builds the fixture anew for each test, so a test starts with an empty folder of its own.
// Runs work in that folder, which lets arguments name files without a path.
struct BatchMessagesTest : ::testing::Test
{
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    MireloRun run(const QStringList& arguments) const
    {
        return runMirelo(QStringList{QStringLiteral("--batch")} + arguments, folder.path());
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The file is flushed
    // and closed when out goes out of scope.
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << name;
        out.write(bytes);
    }
    QStringList filesInFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder;
    const QString plate = samplePart("plate.brep");
};

} // namespace

TEST_F(BatchMessagesTest, APartThatCannotBeReadIsRefusedWithTheReadersOwnReason)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.brep")));
    writeFile("empty.brep", "");
    writeFile("notes.brep", "a text that is no part\n");
    writeFile("damaged.brep",
              "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 1\n1\n"
              " garbage here\n");
    // Opening a FIFO to read normally waits for a writer, and none comes here, so a reader that
    // simply opened it would hang the run instead of refusing the part.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe.brep")).constData(), 0644), 0);
    struct Case
    {
        const char* name;
        const char* meaning; // words the reason must hold, whoever words the rest
    };
    std::vector<Case> cases = {
        {"missing.brep", "does not exist"},
        {"folder.brep", "folder"},
        {"empty.brep", "is empty"},
        {"notes.brep", "is not a part file"},
        {"damaged.brep", "is damaged: the B-rep reader reached the end of the file"},
        {"pipe.brep", "pipe.brep"},
    };
    // The system lets the superuser read any file.
    if (::geteuid() != 0) {
        writeFile("locked.brep", contentOf(plate));
        ASSERT_EQ(::chmod(QFile::encodeName(file("locked.brep")).constData(), 0), 0);
        cases.push_back({"locked.brep", "Permission denied"});
    }
    for (const Case& c : cases) {
        const QString part = file(c.name);
        const MireloRun refused = run({"--part", part, "--face", "1", "--joints", "out.jnt"});
        // The same file is read in the test's own process, and the batch's error line must carry
        // that very message, passed through messageLine.
        const PartReadResult read = readPartGuarded(part, nullptr);
        EXPECT_EQ(refused.exitCode, 1) << c.name;
        EXPECT_EQ(refused.err,
                  QStringLiteral("mirelo: --part: %1\n").arg(messageLine(read.message)))
            << c.name;
        // The comparison above would also pass if both sides gave the same useless reason, so each
        // case names words that must be in it.
        EXPECT_TRUE(refused.err.contains(QLatin1String(c.meaning)))
            << c.name << ": " << refused.err.toStdString();
        // The wildcard finds out.jnt itself and any temporary name that begins with it.
        EXPECT_TRUE(QDir(folder.path())
                        .entryList({QStringLiteral("out.jnt*")}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty())
            << c.name << ": no output and no temporary file";
    }
}

TEST_F(BatchMessagesTest, AShapeFailingTheKernelsCheckIsUsedAfterAWarning)
{
    // A box with its top face left out: its shell is not closed.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 80, 30).Shape();
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    int kept = 0;
    // A box has six faces; the loop ends when kept reaches 5, so the sixth in the explorer's order
    // stays out of the shell.
    for (TopExp_Explorer it(box, TopAbs_FACE); it.More() && kept < 5; it.Next(), ++kept)
        builder.Add(shell, it.Current());
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    ASSERT_TRUE(BRepTools::Write(solid, QFile::encodeName(file("open-box.brep")).constData()));

    const MireloRun listed = run({"--part", "open-box.brep", "--list-faces"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 5);
    EXPECT_TRUE(listed.err.startsWith(
        QLatin1String("mirelo: warning: --part: The part in open-box.brep is not a valid shape: ")))
        << listed.err.toStdString();
    EXPECT_TRUE(listed.err.contains(QLatin1String("BRepCheck_"))) << listed.err.toStdString();
    EXPECT_EQ(listed.err.count(QLatin1Char('\n')), 1);

    // A full run after the listing: the warning must come out word for word the same, and it must
    // not stop the joint file from being written.
    const MireloRun computed =
        run({"--part", "open-box.brep", "--face", "1", "--method", "0", "--joints", "out.jnt"});
    EXPECT_EQ(computed.exitCode, 0) << computed.err.toStdString();
    EXPECT_EQ(computed.err, listed.err);
    EXPECT_FALSE(contentOf(file("out.jnt")).isEmpty());
}

// A settings file in UTF-16 holds a NUL between its letters, and one in no encoding at all
// holds a terminal's escape: the message quoting them is one line of valid UTF-8 with neither.
TEST_F(BatchMessagesTest, InputBytesAreQuotedSafely)
{
    const QByteArray text = "geom_file_name= part.brep\nmachine\nXmin= 1\n";
    QByteArray utf16;
    // This makes little-endian UTF-16 without a byte order mark: each ASCII letter is followed by
    // a zero byte, so X becomes 58 00 in hexadecimal.
    for (const char c : text)
        utf16 += QByteArray(1, c) + '\0';
    writeFile("utf16.sim", utf16);
    writeFile("escape.sim", "geom_file_name= part.brep\nmachine\nXmin= \xff\xfe\x1b[31mred\n");
    for (const char* settings : {"utf16.sim", "escape.sim"}) {
        const MireloRun refused =
            run({"--part", plate, "--face", "2", "--settings", settings, "--check"});
        EXPECT_EQ(refused.exitCode, 1) << settings;
        EXPECT_TRUE(refused.err.startsWith(
            QStringLiteral("mirelo: --settings: Cannot read %1, line 3").arg(settings)))
            << refused.err.toStdString();
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(refused.errBytes);
        EXPECT_FALSE(utf8.hasError()) << settings;
        // The raw bytes are checked rather than the decoded text, because decoding could hide a
        // bad one. A single newline, at the very end, means that no quoted byte broke the line.
        EXPECT_EQ(refused.errBytes.count('\n'), 1) << settings;
        EXPECT_TRUE(refused.errBytes.endsWith('\n')) << settings;
        // The offending character is reported as a number, for example 27 for the escape, so that
        // the test's own output does not send it to the terminal.
        for (const char control : {'\0', '\x1b', '\r'})
            EXPECT_FALSE(refused.errBytes.contains(control)) << settings << ": " << int(control);
    }
}

TEST_F(BatchMessagesTest, TracesGoToTheErrorStreamOnlyWithTrace)
{
    const QStringList arguments{"--part",           plate, "--face",   "2",      "--method", "2",
                                "--discretisation", "5",   "--joints", "out.jnt"};
    const MireloRun quiet = run(arguments);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, QString());
    // Read now, because the traced run writes to the same name; the comparison at the end checks
    // that tracing leaves the rows alone.
    const QByteArray rows = contentOf(file("out.jnt"));
    const MireloRun traced = run(arguments + QStringList{"--trace"});
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_TRUE(traced.err.startsWith(QLatin1String("w0="))) << traced.err.toStdString();
    EXPECT_EQ(traced.out, QString());
    EXPECT_EQ(contentOf(file("out.jnt")), rows);
}

TEST_F(BatchMessagesTest, ARunThatCannotGoOnSaysWhyAndEndsWithStatusOne)
{
    // Caps the address space at 1,000,000,000 bytes, soft and hard limit alike, so that a large
    // allocation is refused. It is handed on as inChild and not called here, where it would bind
    // the test program itself.
    const auto smallMemory = [] {
        const rlimit limit{1'000'000'000, 1'000'000'000};
        ::setrlimit(RLIMIT_AS, &limit);
    };
    const struct
    {
        const char* name;
        QStringList arguments;
        // Empty when the case needs no preparation; the loop also tests it to tell which case
        // limits the memory.
        std::function<void()> inChild;
        QStringList says; // each line of the error stream starts so
    } cases[] = {
        {"batch flags without --batch and no display",
         {"--part", plate, "--face", "2", "--joints", "out.jnt"},
         {},
         {"mirelo: the window cannot open: there is no display",
          "mirelo: `mirelo --batch` computes without a display"}},
        {"nothing asked",
         {"--batch", "--part", plate, "--face", "2"},
         {},
         {"mirelo: nothing was asked: give an output (--joints, --points, --gcode or --sim), "
          "--check or --list-faces"}},
        {"out of memory",
         {"--batch", "--part", plate, "--face", "2", "--method", "0", "--discretisation", "1000000",
          "--joints", "out.jnt"},
         smallMemory,
         {"mirelo: the run needs more memory than the system gives it"}},
    };
    for (const auto& c : cases) {
        if (addressSanitized && c.inChild) // the sanitizer aborts a refused allocation
            continue;
        // runMirelo is called directly, since run() would add --batch and the first case is about
        // its absence.
        const MireloRun stopped = runMirelo(c.arguments, folder.path(), c.inChild);
        EXPECT_EQ(stopped.exitCode, 1) << c.name << ": " << stopped.err.toStdString();
        // Dropping empty parts removes the one after the last newline, so the count can match
        // says.
        const QStringList lines = stopped.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // This check must be fatal, because the loop below uses the line's index in says as well.
        ASSERT_EQ(lines.size(), c.says.size()) << c.name << ": " << stopped.err.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.says[i])) << c.name << ": " << lines[i].toStdString();
        // All cases share the folder and the test puts no file in it, so a leftover from any of
        // the runs, hidden or not, shows here.
        EXPECT_TRUE(filesInFolder().isEmpty()) << c.name;
    }
}
