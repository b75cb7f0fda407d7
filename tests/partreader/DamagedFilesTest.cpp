// A corpus of damaged files made from the sample parts and from a turned part written with its
// mesh, as other programs write them: cut, with bytes changed, with a huge count in a header.
// Each is refused, or read, within 2 s: the reader stops where the damage is instead of
// spinning to its time limit. Files that are no regular files are refused at once.
#include "MadeParts.h"
#include "PartReader.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <sstream>

namespace {

QByteArray sample(const char* name)
{
    QFile file(QStringLiteral(MIRELO_DATA_DIR "/parts/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The turned part meshed and written with its triangulation, as many B-rep files come.
QByteArray turnedPartWithMesh()
{
    const TopoDS_Shape part = turnedPart();
    BRepMesh_IncrementalMesh(part, 0.05, false, 0.3, true);
    std::ostringstream out;
    BRepTools::Write(part, out, true, false, TopTools_FormatVersion_VERSION_2);
    return QByteArray::fromStdString(out.str());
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

// Copies with the count of each section header ("Curves 24") replaced by `count`, and of the
// first triangulation's node and triangle counts, named after the header.
std::vector<std::pair<QString, QByteArray>> withHugeCounts(const QByteArray& brep,
                                                           const QByteArray& count)
{
    std::vector<std::pair<QString, QByteArray>> copies;
    const QRegularExpression headers(
        QStringLiteral("^(Locations|Curve2ds|Curves|Polygon3D|PolygonOnTriangulations|"
                       "Surfaces|Triangulations|TShapes) (\\d+)$"),
        QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(brep);
    for (auto it = headers.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        copies.emplace_back(match.captured(1),
                            (text.left(match.capturedStart(2)) + QString::fromLatin1(count)
                             + text.mid(match.capturedEnd(2)))
                                .toLatin1());
    }
    const auto triangulation =
        QRegularExpression(QStringLiteral("^Triangulations \\d+\\n(\\d+) (\\d+)"),
                           QRegularExpression::MultilineOption)
            .match(text);
    for (int field : {1, 2})
        if (triangulation.hasMatch())
            copies.emplace_back(field == 1 ? QStringLiteral("nodes") : QStringLiteral("triangles"),
                                (text.left(triangulation.capturedStart(field))
                                 + QString::fromLatin1(count)
                                 + text.mid(triangulation.capturedEnd(field)))
                                    .toLatin1());
    return copies;
}

enum class Expect {
    Refused,       // Damaged, with the words given
    RefusedOrRead, // changed bytes may fall where the kernel does not look
};

struct DamagedCase
{
    QString name;
    QByteArray bytes;
    Expect expect;
    QString words;
};

std::vector<DamagedCase> corpus()
{
    std::vector<DamagedCase> cases;
    const std::pair<const char*, QByteArray> breps[] = {
        {"plate", sample("plate.brep")},
        {"cylinder-cap", sample("cylinder-cap.brep")},
        {"plate-with-hole", sample("plate-with-hole.brep")},
        {"turned", turnedPartWithMesh()}};
    for (const auto& [name, brep] : breps) {
        const QString stem = QString::fromLatin1(name);
        // Most cuts end the reading at the end of the file; some leave a reference to a shape
        // the file no longer holds, which the kernel finds first.
        for (int percent : {5, 30, 60, 90, 95, 98, 99})
            cases.push_back({QStringLiteral("%1-cut-%2.brep").arg(stem).arg(percent),
                             brep.left(brep.size() * percent / 100), Expect::Refused,
                             QStringLiteral("is damaged: the B-rep reader")});
        cases.push_back({stem + QStringLiteral("-cut-2-bytes.brep"), brep.chopped(2),
                         Expect::Refused, QStringLiteral("is damaged: the B-rep reader")});
        for (unsigned seed = 1; seed <= 6; ++seed)
            cases.push_back({QStringLiteral("%1-changed-%2.brep").arg(stem).arg(seed),
                             withBytesChanged(brep, 4, seed),
                             Expect::RefusedOrRead,
                             {}});
        for (const auto& [header, bytes] : withHugeCounts(brep, "999999999"))
            cases.push_back({QStringLiteral("%1-%2-999999999.brep").arg(stem, header), bytes,
                             Expect::Refused, QStringLiteral("is damaged: the B-rep reader")});
    }
    const QByteArray step = sample("plate.step");
    for (int percent : {50, 95, 99})
        cases.push_back({QStringLiteral("plate-cut-%1.step").arg(percent),
                         step.left(step.size() * percent / 100), Expect::Refused,
                         QStringLiteral("is damaged: the STEP reader")});
    for (unsigned seed = 1; seed <= 4; ++seed)
        cases.push_back({QStringLiteral("plate-changed-%1.step").arg(seed),
                         withBytesChanged(step, 20, seed),
                         Expect::RefusedOrRead,
                         {}});
    return cases;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString fileName = dir.filePath(name);
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return fileName;
}

} // namespace

TEST(DamagedPartFiles, EachIsRefusedWithinTwoSeconds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A time limit well past the 2 s: a file that reaches it failed to be seen as damaged.
    const PartReadLimits limits{5000, defaultPartReadLimits().memoryLimitMb};
    qint64 slowest = 0;
    for (const DamagedCase& c : corpus()) {
        SCOPED_TRACE(c.name.toStdString());
        const QString fileName = write(dir, c.name, c.bytes);
        QElapsedTimer clock;
        clock.start();
        const PartReadResult result = readPartGuarded(fileName, nullptr, limits);
        const qint64 elapsed = clock.elapsed();
        slowest = std::max(slowest, elapsed);
        EXPECT_LT(elapsed, 2000);
        if (c.expect == Expect::Refused || !result.ok()) {
            EXPECT_EQ(result.error, PartReadError::Damaged) << result.message.toStdString();
            EXPECT_TRUE(result.shape.IsNull());
            EXPECT_TRUE(result.message.contains(fileName)) << result.message.toStdString();
            EXPECT_TRUE(result.message.contains(c.words)) << result.message.toStdString();
        }
    }
    std::printf("slowest damaged file: %lld ms\n", slowest);
}

TEST(DamagedPartFiles, TheReaderSaysWhereItStopped)
{
    QTemporaryDir dir;
    const QByteArray header =
        "DBRep_DrawableShape\n\nCASCADE Topology V3, (c) Open Cascade\nLocations 0\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* words;
    } cases[] = {
        {"word-for-count.brep", header + "Curve2ds x\n",
         "the B-rep reader could not read line 5 (at \"x\")"},
        {"binary-count.brep", header + "Curve2ds \x01\x02\xff\n",
         "the B-rep reader could not read line 5 (at \"\?\?\?\")"},
        {"header-only.brep", header,
         "the B-rep reader reached the end of the file at line 5 before the shape was whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PartReadResult result =
            readPartGuarded(write(dir, QString::fromLatin1(c.name), c.bytes), nullptr);
        ASSERT_EQ(result.error, PartReadError::Damaged) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.words)))
            << result.message.toStdString();
    }
}
