// A corpus of damaged files made from the sample parts: each ends within a few seconds with
// the kind of error it deserves, and the test process lives on.
#include "PartReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

QByteArray sample(const char* name)
{
    QFile file(QStringLiteral(MIRELO_DATA_DIR "/parts/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A copy with `count` bytes, chosen by a fixed seed, set to random values.
QByteArray withBytesChanged(QByteArray bytes, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qsizetype> where(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < count; ++i)
        bytes[where(random)] = char(value(random));
    return bytes;
}

struct DamagedCase {
    QString name;
    QByteArray bytes;
    std::set<PartReadError> expected;
};

// A cut or changed part file is damaged; the kernel's reader loops for ever on some, which
// the time limit then stops.
const std::set<PartReadError> damagedOrHung{PartReadError::Damaged, PartReadError::TookTooLong};

std::vector<DamagedCase> corpus()
{
    std::vector<DamagedCase> cases;
    const QByteArray brep = sample("plate-with-hole.brep");
    for (int percent : {5, 30, 60, 92, 97, 99})
        cases.push_back({QStringLiteral("cut-%1.brep").arg(percent), brep.left(brep.size() * percent / 100), damagedOrHung});
    for (unsigned seed = 1; seed <= 6; ++seed)
        cases.push_back({QStringLiteral("changed-%1.brep").arg(seed), withBytesChanged(brep, 4, seed), damagedOrHung});
    const QByteArray step = sample("plate.step");
    for (unsigned seed = 1; seed <= 4; ++seed)
        cases.push_back({QStringLiteral("changed-%1.step").arg(seed), withBytesChanged(step, 20, seed), damagedOrHung});
    cases.push_back({QStringLiteral("cut.step"), step.left(step.size() / 2), damagedOrHung});
    cases.push_back({QStringLiteral("empty.brep"), {}, {PartReadError::Empty}});
    cases.push_back({QStringLiteral("notes.brep"), "Parts to machine on Monday:\nplate, cap\n", {PartReadError::NotPartFile}});
    cases.push_back({QStringLiteral("binary.stp"), withBytesChanged(QByteArray(2000, '\0'), 2000, 7), {PartReadError::NotPartFile}});
    return cases;
}

} // namespace

TEST(DamagedPartFiles, EachEndsQuicklyWithItsKindOfError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PartReadLimits limits{2000, 2048};
    for (const DamagedCase& c : corpus()) {
        SCOPED_TRACE(c.name.toStdString());
        const QString fileName = dir.filePath(c.name);
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        QElapsedTimer clock;
        clock.start();
        const PartReadResult result = readPartGuarded(fileName, nullptr, limits);
        EXPECT_LT(clock.elapsed(), limits.timeLimitMs + 1000);
        EXPECT_TRUE(c.expected.count(result.error)) << "error " << int(result.error) << ": "
                                                    << result.message.toStdString();
        EXPECT_TRUE(result.shape.IsNull());
        EXPECT_TRUE(result.message.contains(fileName)) << result.message.toStdString();
    }
}

TEST(DamagedPartFiles, DamagedNamesWhatTheReaderSaid)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("header-only.brep"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("DBRep_DrawableShape\n\nCASCADE Topology V3, (c) Open Cascade\nLocations 0\nCurve2ds x\n");
    file.close();
    const PartReadResult result = readPartGuarded(fileName, nullptr, {2000, 2048});
    ASSERT_EQ(result.error, PartReadError::Damaged) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("is damaged: the B-rep reader"))) << result.message.toStdString();
}

TEST(DamagedPartFiles, MissingFileAndFolderAreNoSuchFile)
{
    QTemporaryDir dir;
    for (const QString& name : {dir.filePath(QStringLiteral("absent.brep")), dir.path()}) {
        const PartReadResult result = readPartGuarded(name, nullptr);
        EXPECT_EQ(result.error, PartReadError::NoSuchFile) << name.toStdString();
        EXPECT_TRUE(result.message.contains(name));
    }
}
