// The joint-coordinates and cartesian-points files: text, round trips and hand-written files.
#include "ResultFiles.h"
#include "FileRecords.h"

#include "RowBlocks.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace filerecords;

namespace {

// Gives the text in memory, so the tests compare bytes without a file. A problem in writing fails
// the calling test, but the text written so far is still returned.
QByteArray jointText(std::span<const JointValues> rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writeJointCoordinates(rows, buffer).has_value());
    return buffer.data();
}

// Row i of the text joins points[i] and normals[i], so both spans need the same length.
QByteArray pointsText(std::span<const Triple> points, std::span<const Triple> normals)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writeCartesianPoints(points, normals, buffer).has_value());
    return buffer.data();
}

// printf's text of a row of numbers, each followed by `separator` but the last by `end`.
template <std::size_t N>
void appendPrinted(QByteArray& text, const double (&values)[N], const char* separator,
                   const char* end)
{
    // Ample for %g, whose six significant digits with sign, point and exponent take 13 characters
    // at the longest, as in -1.23457e+308.
    char number[64];
    for (std::size_t i = 0; i < N; ++i) {
        std::snprintf(number, sizeof number, "%g", values[i]);
        text += number;
        // Takes `separator` after the first N - 1 numbers and `end` after the last. A joint row
        // thus ends in "\n" alone, while a point row is given "\t\n" to get its tab after the
        // sixth number too.
        text += i + 1 < N ? separator : end;
    }
}

} // namespace

// A long table is formatted in blocks side by side; its text must still be printf's, row for
// row, across the blocks' seams and the last, shorter block.
TEST(ResultFiles, LongTablesAreWrittenAsPrintfWritesThemRowForRow)
{
    // Gives 37 full blocks and five rows over, so that there are many seams and an incomplete
    // block at the end.
    const std::size_t count = rowsPerBlock * 37 + 5;
    // The fixed seed makes the numbers the same on each run with the same library, so a failure
    // can be repeated.
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 6);
    // Spreads the sizes from below 1e-6 up to 1e7, so both forms of %g occur: it turns to an
    // exponent below 1e-4 and from 1e6 up, where 1234567 becomes 1.23457e+06.
    const auto value = [&] { return mantissa(random) * std::pow(10.0, exponent(random)); };
    std::vector<JointValues> rows(count);
    std::vector<Triple> points(count), normals(count);
    QByteArray jointsExpected = QByteArray::number(qlonglong(count)) + '\n';
    // Both files start with the same line, the number of rows, so the points' text begins as a
    // copy of it.
    QByteArray pointsExpected = jointsExpected;
    for (std::size_t i = 0; i < count; ++i) {
        rows[i] = {value(), value(), value(), value(), value()};
        points[i] = {value(), value(), value()};
        // A z of at least 1 keeps each normal from having length zero, whatever x and y turn out
        // to be.
        normals[i] = {value(), value(), 1.0 + std::fabs(value())};
        appendPrinted(jointsExpected, {rows[i].x, rows[i].y, rows[i].z, rows[i].aDeg, rows[i].cDeg},
                      "\t", "\n");
        appendPrinted(
            pointsExpected,
            {points[i].x, points[i].y, points[i].z, normals[i].x, normals[i].y, normals[i].z}, "\t",
            "\t\n");
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts in full.
    EXPECT_TRUE(jointText(rows) == jointsExpected);
    EXPECT_TRUE(pointsText(points, normals) == pointsExpected);
}

TEST(JointCoordinatesFile, WritesTheCountThenOneTabSeparatedRowEach)
{
    const std::vector<JointValues> rows = *computedRecord().path.jointRows;
    // The expected rows show the number format: no trailing zeros (63.5), six digits still written
    // out (-100000), and an exponent of at least two digits beyond that (-1e+22).
    EXPECT_EQ(jointText(rows),
              "3\n"
              "-12.3457\t210.309\t63.5\t0\t-100000\n"
              "1e-17\t-1e+22\t513.969\t90\t360\n"
              "0.5\t0.25\t0.125\t15\t-180\n");
    // An empty table is still a complete file: its count and nothing after it.
    EXPECT_EQ(jointText({}), "0\n");
}

TEST(JointCoordinatesFile, ReadsWrittenAndHandWrittenFilesAlike)
{
    // The text keeps six significant digits, so what is read is compared with the rounded record
    // and not with the computed one.
    const std::vector<JointValues> rows = *roundedRecord(computedRecord()).path.jointRows;
    const QByteArray written = jointText(*computedRecord().path.jointRows);
    // With every line break and tab turned into a blank, this shows that the count alone decides
    // where the rows end. The inner copy is needed because replace() changes the array it is
    // called on.
    const QByteArray oneLine = QByteArray(written).replace('\n', ' ').replace('\t', ' ');
    const QByteArray blanks = "  3\r\n -12.3457  210.309 63.5 0 -1e+005\r\n"
                              "1e-017 -1e22 513.969 +90 360\n\n0.5 0.25 0.125 15 -180 and more";
    // The hand-written text adds what other programs and people produce: Windows line ends,
    // three-digit exponents, a plus sign, a row over two lines and words after the last number,
    // which are not looked at.
    for (const QByteArray& text : {written, oneLine, blanks}) {
        const ReadResult<std::vector<JointValues>> read = readJointCoordinatesText(text);
        ASSERT_TRUE(read) << read.problem.toStdString();
        EXPECT_EQ(*read.value, rows) << text.constData();
    }
}

TEST(JointCoordinatesFile, RefusesAShortOrBadFileNamingTheLine)
{
    const struct
    {
        QByteArray text;
        const char* problem;
    } cases[] = {
        {"3\n1.5 2.5 3.5 4.5 5.5\n6.5 7.5 8.5 9.5 10.5\n",
         "Line 3: expected a number (joint row 3), the file ends."},
        {"2\n1 2 3 4 5\n6 7 eight 9 10\n",
         "Line 3: expected a number (joint row 2), found \"eight\"."},
        {"2000000000\n1 2 3 4 5\n",
         "Line 1: the count 2000000000 (row count) is more rows than "
         "the rest of the file holds."},
        {"-1\n", "Line 1: the count -1 (row count) is negative."},
        {"three\n", "Line 1: expected a count (row count), found \"three\"."},
    };
    for (const auto& c : cases) {
        const ReadResult<std::vector<JointValues>> read = readJointCoordinatesText(c.text);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.problem.toStdString(), c.problem);
    }
}

// The word a problem quotes comes from the file: whatever its bytes, the message holds no NUL
// (which would cut it), no control or direction character, only valid UTF-8, and a few dozen
// characters at most.
TEST(JointCoordinatesFile, AProblemQuotesTheFilesBytesSafely)
{
    // The text "3", line break, "1", blank in UTF-16 with its byte order mark. The lengths are
    // given because the literals contain NUL bytes, at which a plain conversion would stop. Read
    // byte by byte, the first word runs up to the byte of the line break.
    const QByteArray utf16 = QByteArray("\xff\xfe", 2)
        + QByteArray("3\0\n\0"
                     "1\0 \0",
                     8);
    const struct
    {
        QByteArray text;
        // Bytes that are no valid UTF-8, control characters and the direction character E2 80 AE
        // appear as \xNN, while a valid letter such as C3 A9 stays itself. Of 40 equal characters
        // 24 are quoted and "..." follows. Some literals are split because a hex escape would
        // otherwise swallow the digit after it.
        const char* found;
    } cases[] = {
        {utf16, "\\xFF\\xFE3\\x00"},
        {"1\n1 2 3 4 x\x01y", "x\\x01y"},
        {"1\n1 2 3 4 5\xc3", "5\\xC3"},
        {"1\n1 2 3 4 \xe2\x80\xae"
         "5",
         "\\xE2\\x80\\xAE5"},
        {"1\n1 2 3 4 \xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"1\n1 2 3 4 " + QByteArray(40, 'e'), "eeeeeeeeeeeeeeeeeeeeeeee..."},
        {"1\n1 2 3 4 " + QByteArray(40, '\0'),
         "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
         "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00..."},
    };
    for (const auto& c : cases) {
        const QString problem = readJointCoordinatesText(c.text).problem;
        EXPECT_TRUE(
            problem.endsWith(QStringLiteral("found \"%1\".").arg(QString::fromUtf8(c.found))))
            << problem.toStdString();
        EXPECT_FALSE(problem.contains(QChar(0)));
        EXPECT_TRUE(problem.toUtf8().isValidUtf8());
    }
}

TEST(CartesianPointsFile, WritesPointAndAxisWithATabAfterEachNumber)
{
    const PathRecord path = computedRecord().path;
    const QByteArray text = pointsText(path.points, path.normals);
    // The sign of -0 survives in the text, and the tab after the last number is part of the
    // format.
    EXPECT_TRUE(text.startsWith("3\n1.23457\t-0\t1e-11\t0\t0\t1\t\n"));
    ReadResult<CartesianPoints> read = readCartesianPointsText(text);
    ASSERT_TRUE(read) << read.problem.toStdString();
    const PathRecord rounded = roundedRecord(computedRecord()).path;
    // Points must come back exactly equal to the rounded ones; the normals are held to the looser
    // check of expectSameDirections.
    EXPECT_EQ(read.value->points, rounded.points);
    expectSameDirections(read.value->normals, rounded.normals);
    EXPECT_EQ(pointsText({}, {}), "0\n");
}

TEST(CartesianPointsFile, RefusesAZeroAxis)
{
    const ReadResult<CartesianPoints> read = readCartesianPointsText("1\n1 2 3 0 0 0\n");
    EXPECT_EQ(read.problem.toStdString(),
              "Line 2: the tool axis of point 1 has length zero and gives no direction.");
}
