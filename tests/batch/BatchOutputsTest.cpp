// The outputs of `mirelo --batch` are committed all together or not at all: a name that is a
// folder, a FIFO, an input of the run or another output (through links, hard links included)
// is refused before the run computes, a full disk is named, and a link chain keeps its links.
#include "BatchOutputs.h"
#include "MireloProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every entry of a folder with what it holds: a file's bytes and permissions, a link's target,
// or its kind. Standard strings, so that a failure shows them as text.
using Entries = std::map<std::string, std::string>;

// A short file as it is, a longer one by its first line, size and digest.
std::string shownBytes(const QByteArray& bytes)
{
    if (bytes.size() <= 64)
        return bytes.toStdString();
    // indexOf gives -1 when there is no newline, and left(0) then shows no text; the size and
    // digest still tell two such files apart.
    return bytes.left(bytes.indexOf('\n') + 1).toStdString() + "... " + std::to_string(bytes.size())
        + " bytes, sha1 "
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}
// The map is keyed by name, so two snapshots compare equal whatever order the folder is listed in.
// Subfolders are not entered: a folder shows only as its kind, and its content needs a snapshot of
// its own.
Entries snapshot(const QString& path)
{
    Entries entries;
    const QDir folder(path);
    // QDir::System is needed because without it Qt leaves out FIFOs and links whose target does
    // not exist, and the tests make both.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot)) {
        // lstat describes a link itself, where stat would follow it. The zeroed struct gives an
        // entry whose lstat fails the text "kind 0".
        struct stat status
        {};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &status);
        std::string& held = entries[entry.fileName().toStdString()];
        if (S_ISLNK(status.st_mode))
            held = "link to " + entry.symLinkTarget().toStdString();
        else if (S_ISREG(status.st_mode))
            held = shownBytes(contentOf(entry.filePath())) + " mode "
                + QByteArray::number(status.st_mode & 07777, 8).toStdString();
        else
            held = "kind " + QByteArray::number(status.st_mode & S_IFMT, 8).toStdString();
    }
    return entries;
}

bool starts(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}
// The size test comes first because text.size() - end.size() is unsigned and would wrap around for
// a text shorter than end.
bool ends(const std::string& text, const std::string& end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}

struct BatchOutputsTest : ::testing::Test
{
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    MireloRun run(const QStringList& arguments) const
    {
        return runMirelo(
            QStringList{"--batch", "--part", "part.brep", "--face", "2", "--method", "0"}
                + arguments,
            folder.path());
    }
    // The target is stored as written and need not exist. A relative one counts from the folder
    // that holds the link, not from the working folder.
    void link(const char* target, const char* name) const
    {
        ASSERT_EQ(::symlink(target, QFile::encodeName(file(name)).constData()), 0) << name;
    }
    // A failed ASSERT in SetUp keeps the test body from running. The old content of a.jnt and
    // set.sim is what later shows whether a run touched them.
    void SetUp() override
    {
        // A copy of the sample part: a fault here must not reach the repository's file.
        ASSERT_TRUE(QFile::copy(samplePart("plate.brep"), file("part.brep")));
        writeFile(file("a.jnt"), "old joints\n");
        writeFile(file("set.sim"), "old settings\n");
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(BatchOutputsTest, RefusesEveryOutputThatIsNoFileOfItsOwnBeforeComputing)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("b.pts")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("c.ngc")).constData(), 0644), 0);
    link("part.brep", "alias.jnt");
    // A hard link has no target to follow: only the file's identity on the disk, not its path,
    // shows that it is part.brep.
    ASSERT_EQ(::link(QFile::encodeName(file("part.brep")).constData(),
                     QFile::encodeName(file("hard.jnt")).constData()),
              0);
    link("a.jnt", "l.pts");
    link("c2", "c1");
    link("set.sim", "c2");
    // Through this link here/new.jnt and new.jnt are one place, although neither file exists yet;
    // dangling.jnt likewise leads to a new.pts still to be made.
    link(".", "here");
    link("new.pts", "dangling.jnt");

    const struct
    {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--joints", "a.jnt", "--points", "b.pts"},
         "--points b.pts: cannot be written: it is a folder"},
        {{"--joints", "a.jnt", "--gcode", "c.ngc"},
         "--gcode c.ngc: cannot be written: it is a FIFO, not a regular file"},
        {{"--joints", "alias.jnt"}, "--joints alias.jnt: is the same file as --part part.brep"},
        {{"--joints", "hard.jnt"}, "--joints hard.jnt: is the same file as --part part.brep"},
        {{"--settings", "set.sim", "--sim", "set.sim"},
         "--sim set.sim: is the same file as --settings set.sim"},
        {{"--settings", "set.sim", "--joints", "a.jnt", "--sim", "c1"},
         "--sim c1: is the same file as --settings set.sim"},
        {{"--joints", "a.jnt", "--points", "l.pts"},
         "--points l.pts: is the same file as --joints a.jnt"},
        {{"--joints", "new.jnt", "--points", "here/new.jnt"},
         "--points here/new.jnt: is the same file as --joints new.jnt"},
        {{"--joints", "dangling.jnt", "--points", "new.pts"},
         "--points new.pts: is the same file as --joints dangling.jnt"},
        {{"--joints", "a.jnt", "--points", "no/such/folder/out.pts"},
         "--points no/such/folder/out.pts: cannot be written: No such file or directory"},
    };
    // Taken once, after the links are made: no case may change the folder, so one picture serves
    // them all. Where a.jnt is a good first output, this also catches its being replaced before
    // the second one is refused.
    const Entries before = snapshot(folder.path());
    for (const auto& c : cases) {
        const MireloRun refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, 1) << c.says;
        EXPECT_EQ(refused.err, QStringLiteral("mirelo: %1\n").arg(QString::fromUtf8(c.says)));
        EXPECT_EQ(snapshot(folder.path()), before) << c.says;
    }
}

TEST_F(BatchOutputsTest, ReplacesTheEndOfALinkChainWithItsPermissionsLessSetuidAndSetgid)
{
    writeFile(file("real.jnt"), "old rows\n");
    // Set after writing, since a write can clear these bits on Linux. 06754 is setuid and setgid
    // (06000) with 0754, so 754 is what must remain after the run.
    ASSERT_EQ(::chmod(QFile::encodeName(file("real.jnt")).constData(), 06754), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file("a.jnt")).constData(), 0640), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("deep")));
    link("../real.jnt", "deep/middle");
    link("deep/middle", "first");

    // The name first leads through deep/middle to real.jnt, so that file must change while both
    // links stay.
    const MireloRun done = run({"--joints", "first", "--points", "a.jnt", "--sim", "new.sim"});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.err, QString());
    const Entries after = snapshot(folder.path());
    std::vector<std::string> names;
    for (const auto& [name, held] : after)
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.jnt", "deep", "first", "new.sim", "part.brep",
                                        "real.jnt", "set.sim"}))
        << "no temporary file or second name is left";
    // symLinkTarget gives an absolute path even for a relative link, so the expected target is
    // built with file().
    EXPECT_EQ(after.at("first"), "link to " + file("deep/middle").toStdString());
    EXPECT_EQ(snapshot(file("deep")).at("middle"), "link to " + file("real.jnt").toStdString());
    EXPECT_TRUE(starts(after.at("real.jnt"), "502\n"));
    EXPECT_TRUE(ends(after.at("real.jnt"), " mode 754"));
    EXPECT_TRUE(starts(after.at("a.jnt"), "502\n"));
    EXPECT_TRUE(ends(after.at("a.jnt"), " mode 640"));
    // umask() tells the mask only by setting a new one, so the old value is put back at once. With
    // a mask of 022 a new file is expected to have 0666 & ~022, that is 644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_TRUE(
        ends(after.at("new.sim"), " mode " + QByteArray::number(0666 & ~mask, 8).toStdString()));
}

// A full disk, made as a small memory file system in a namespace of the test's own.
TEST_F(BatchOutputsTest, AFullDiskIsNamedAndLeavesEveryOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("small")));
    writeFile(file("b.pts"), "old points\n");
    // With sh -c the word after the script becomes $0, here the program's path. If the mount is
    // refused, the script ends before it prints a status line. b.pts lies on the ordinary disk, so
    // its old content shows that one full output holds back the other.
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=16k tmpfs small || exit 99\n"
                       "printf 'old joints\\n' > small/a.jnt\n"
                       "\"$0\" --batch --part part.brep --face 2 --method 0 --discretisation 200 "
                       "--points b.pts --joints small/a.jnt\n"
                       "echo \"status $?\"\n"
                       "cat small/a.jnt\n"
                       "ls -A small\n");
    const Entries before = snapshot(folder.path());
    // Mapped to root in a new user namespace, an ordinary user may mount a tmpfs. The mount
    // belongs to the private mount namespace and goes away with it, so the test has nothing to
    // unmount.
    const MireloRun full =
        runProgram(QStringLiteral("unshare"),
                   {"--user", "--map-root-user", "--mount", "sh", "-c", script, mireloProgram()},
                   folder.path());
    if (!full.out.startsWith(QLatin1String("status ")))
        GTEST_SKIP() << "no file system of the test's own can be mounted here: "
                     << full.err.toStdString();
    EXPECT_EQ(full.err,
              QStringLiteral(
                  "mirelo: --joints small/a.jnt: cannot be written: No space left on device\n"));
    // ls -A lists hidden names too, so a temporary file left on the full disk would stand beside
    // a.jnt.
    EXPECT_EQ(full.out, QStringLiteral("status 1\nold joints\na.jnt\n"));
    EXPECT_EQ(snapshot(folder.path()), before);
}

// A rename that fails halfway (here the temporary file went away) undoes those before it: the
// old file comes back, a new one goes. Driven in the process, where the fault can be placed.
TEST_F(BatchOutputsTest, ARenameThatFailsUndoesTheFilesAlreadyInPlace)
{
    writeFile(file("b.pts"), "old points\n");
    const Entries before = snapshot(folder.path());
    BatchOutputs outputs({{"part", file("part.brep")}});
    // A new file, then two replacements, with the one that will fail opened last: undoing has to
    // remove new.ngc and bring back the old a.jnt.
    outputs.open("gcode", file("new.ngc")).write("new program\n");
    outputs.open("joints", file("a.jnt")).write("new joints\n");
    outputs.open("points", file("b.pts")).write("new points\n");
    // The dot before the star keeps b.pts itself out, so only the temporary file beside it is
    // matched.
    const QStringList temporary =
        QDir(folder.path()).entryList({QStringLiteral("b.pts.*")}, QDir::Files);
    ASSERT_EQ(temporary.size(), 1);
    ASSERT_TRUE(QFile::remove(folder.filePath(temporary[0])));
    try {
        outputs.commit();
        ADD_FAILURE() << "the commit went through";
    } catch (const BatchError& error) {
        EXPECT_EQ(error.message,
                  QStringLiteral("--points %1: cannot be written: No such file or directory")
                      .arg(file("b.pts")));
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(FileDevice, GivesTheSystemsReasonForAFullDisk)
{
    // Linux's /dev/full refuses writes with the error for a full disk, so no real disk has to be
    // filled.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // The test opened the descriptor and closes it itself at the end, after the device's last use.
    FileDevice device(full);
    EXPECT_EQ(device.write(QByteArray(100000, 'x')), -1);
    EXPECT_TRUE(device.failed());
    EXPECT_EQ(device.errorString(), QStringLiteral("No space left on device"));
    ::close(full);
}
