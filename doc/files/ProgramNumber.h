#pragma once

// The numbers of a program's words: an optional sign, digits with at most one decimal point
// (".5", "5.", "+1", "-0.0"), and blanks anywhere among them ("1 0.5" is 10.5). No exponent:
// "e" is a letter of its own.
struct ProgramNumber
{
    enum class Outcome
    {
        Read,
        NoDigits,       // nothing after the letter, or a sign alone
        TwoPoints,      // "1.2.3"
        TooLarge,       // beyond the range of a double
        Parameter,      // "#1": parameters are not read
        Expression      // "[1+2]": expressions are not read
    };

    double value = 0.0;
    // Where the line goes on after the number (after a bad one: after what was read of it).
    const char* next = nullptr;
    Outcome outcome = Outcome::Read;
};

// Reads the number that starts at `at` (blanks before it are skipped), up to `end`. Exact:
// the double nearest to the decimal written.
ProgramNumber readProgramNumber(const char* at, const char* end);

// A blank between a program's words, or inside a number.
inline bool isProgramBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}
