#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A reader of the RS274/NGC subset a joint program uses, written for the tests: comments in
// parentheses, the words G0 G1 G21 G90 G94 M2 and X Y Z A C F with a number. It follows the
// modal state as an interpreter does and records where every move ends.
struct NgcProgram
{
    struct Move
    {
        int motion = 0;              // 0 rapid, 1 feed
        std::array<double, 5> end{}; // X, Y, Z, A, C after the move
        double feed = 0.0;           // the feed rate in force during the move
        int line = 0;                // 1-based
    };
    std::vector<Move> moves;
    QStringList comments;
    bool metric = false, absolute = false, feedPerMinute = false, ended = false;
    // Every word the reader could not take, with its line: empty for a clean program.
    QStringList faults;
    // Numbers whose decimals are not exactly `decimals`.
    int numbersWithOtherDecimals = 0;

    // The links where the tool leaves the part between two rows, by their comments.
    int linkCount() const
    {
        return int(comments.filter(QRegularExpression(QStringLiteral("^link: "))).size());
    }
    // The moves of a program of `rows` rows: three rapids to the first, one feed move per row,
    // and five moves at each link (up, to the safe height, across, down to the clearance, onto
    // the row).
    std::size_t movesExpected(std::size_t rows) const
    {
        return rows + 3 + 5 * std::size_t(linkCount());
    }
};

NgcProgram readNgc(const QString& text, int decimals = 4);
