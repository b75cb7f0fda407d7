#pragma once

#include "ProgramCodes.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

// Why a line of a program cannot be read: a text for the user that names the word and why.
struct ProgramFault
{
    QString text;
};

// The words of one line of a program as written: each letter's number at most once, and the G
// and M codes by modal group, at most one of each group. Letters are lower case here.
class LineWords
{
public:
    // Reads the line that starts at `at`, up to its line end or `end`, and returns where the
    // line ends (its '\n', or `end`). Throws ProgramFault at the first word it refuses: a
    // character or a letter outside the language, a number it cannot read, a letter given
    // twice, two codes of one modal group, a code or a word this reader does not simulate.
    const char* read(const char* at, const char* end);

    // The line held a word (not only blanks and comments).
    bool any() const { return letters != 0 || gGroups != 0 || mGroups != 0 || lineNumber >= 0; }
    bool has(char letter) const { return letters & bit(letter); }
    // Whether any of the letters of `mask` (made by letterMask) is on the line.
    bool hasAny(std::uint32_t mask) const { return letters & mask; }
    double value(char letter) const { return values[index(letter)]; }
    bool has(GGroup group) const { return gGroups & (1u << unsigned(group)); }
    // The G code of a group, in tenths; only when has(group).
    int code(GGroup group) const { return gCodes[std::size_t(group)]; }
    bool has(MGroup group) const { return mGroups & (1u << unsigned(group)); }
    int code(MGroup group) const { return mCodes[std::size_t(group)]; }
    // The N number, -1 when the line has none.
    int number() const { return lineNumber; }
    // The word of `letter` as written, for a message ("X10.5", blanks dropped, upper case).
    QString text(char letter) const;
    QString text(GGroup group) const;

private:
    static std::size_t index(char letter) { return std::size_t(letter - 'a'); }
    static std::uint32_t bit(char letter) { return 1u << index(letter); }

    void clear();
    // Each reads one word at `at` and returns where the line goes on.
    const char* lineNumberWord(const char* at);
    const char* gWord(const char* letter);
    const char* mWord(const char* letter);
    const char* valueWord(const char* letter, char lower);

    struct Span
    {
        const char* from = nullptr;
        const char* to = nullptr;
    };

    const char* end = nullptr;
    std::uint32_t letters = 0;
    std::array<double, 26> values{};
    std::array<Span, 26> spans{};
    std::uint32_t gGroups = 0;
    std::array<int, std::size_t(GGroup::Count)> gCodes{};
    std::array<Span, std::size_t(GGroup::Count)> gSpans{};
    std::uint32_t mGroups = 0;
    std::array<int, std::size_t(MGroup::Count)> mCodes{};
    std::array<Span, std::size_t(MGroup::Count)> mSpans{};
    int mCount = 0;
    int lineNumber = -1;
};

// The letters of `lowerCase` as a mask for LineWords::hasAny.
constexpr std::uint32_t letterMask(const char* lowerCase)
{
    std::uint32_t mask = 0;
    for (; *lowerCase; ++lowerCase)
        mask |= 1u << unsigned(*lowerCase - 'a');
    return mask;
}

// A word's text as a message shows it: upper case, blanks dropped, long ones cut.
QString shownWord(const char* from, const char* to);
