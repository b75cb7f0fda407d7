/*
 * Splits one line of a program into words and keeps them in a LineWords: letter values by letter,
 * G and M codes by modal group. read() clears the marks of the line before, then walks the text
 * once; each word reader takes the pointer to its letter and returns the place where the walk goes
 * on. A refusal is a thrown ProgramFault, which leaves the words before it stored, so after a
 * throw the object holds part of a line. The spans point into the caller's text, which must still
 * be there when text() builds a message.
 */
#include "ProgramWords.h"

#include "ProgramNumber.h"

#include <cmath>
#include <cstring>

namespace {

// M words a line may hold, as the interpreter allows.
constexpr int mostMWordsOnALine = 4;

// Line numbers above this are refused rather than wrapped.
constexpr int largestLineNumber = 999999999;

char lower(char c)
{
    // Plain ASCII arithmetic, whatever the locale: 'X' gives 'x', and digits, signs and bytes
    // above 127 come back unchanged.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const char* skipBlanks(const char* at, const char* end)
{
    // read() tests for '\n' right after this, so it relies on a line end not counting as a blank.
    while (at != end && isProgramBlank(*at))
        ++at;
    return at;
}

[[noreturn]] void fault(const QString& text)
{
    throw ProgramFault{text};
}

[[noreturn]] void faultAt(const char* from, const char* to, const char* why)
{
    // Both texts go in through one arg() call, so a "%1" inside the word itself would not be taken
    // for a place to fill.
    fault(QStringLiteral("\"%1\": %2").arg(shownWord(from, to), QLatin1String(why)));
}

// Why a letter that this reader does not take is refused; null for the letters it reads.
const char* letterRefusal(char letter)
{
    // Expects lower case. The letters that give null go on to valueWord(), except g and m, which
    // read() takes before it asks here.
    switch (letter) {
    case 'b': return "this machine has no B axis";
    case 'u': return "this machine has no U axis";
    case 'v': return "this machine has no V axis";
    case 'w': return "this machine has no W axis";
    case 'd': return "D words (cutter radius compensation) are not read";
    case 'k': return "K words are not read: arcs are read in the XY plane, from I and J";
    case 'l': return "L words (G10, canned cycles) are not read";
    case 'p': return "P words (dwells, G10, canned cycles, turns of an arc) are not read";
    case 'q': return "Q words (canned cycles) are not read";
    case 'o': return "O words (subroutines, loops and conditions) are not read";
    case 'e': return "E is not a letter of the language";
    case 'n': return "a line number N may only open the line";
    default: return nullptr;
    }
}

// Why a character that starts no word is refused.
QString characterRefusal(char c)
{
    switch (c) {
    case '#': return QStringLiteral("\"#\": parameters are not read");
    case '[': return QStringLiteral("\"[\": expressions are not read");
    case ')': return QStringLiteral("\")\": a comment closes with no ( to open it");
    case '/': return QStringLiteral("\"/\": block delete may only open the line");
    case '%': return QStringLiteral("\"%\": a % may only stand on a line of its own");
    default: break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-')
        return QStringLiteral("\"%1\": a number with no letter before it").arg(QLatin1Char(c));
    if (c >= 0x21 && c <= 0x7e)
        return QStringLiteral("\"%1\": the character is not part of the language")
            .arg(QLatin1Char(c));
    // Through unsigned char, a byte above 127 shows its positive code: 0xC3 gives 195, where a
    // signed char would give -61.
    return QStringLiteral("the character of code %1 is not part of the language")
        .arg(int(static_cast<unsigned char>(c)));
}

// Why a number that did not read is refused.
const char* numberRefusal(ProgramNumber::Outcome outcome)
{
    switch (outcome) {
    case ProgramNumber::Outcome::TwoPoints: return "a number with two decimal points";
    case ProgramNumber::Outcome::TooLarge: return "the number is too large";
    case ProgramNumber::Outcome::Parameter: return "parameters are not read";
    case ProgramNumber::Outcome::Expression: return "expressions are not read";
    default: return "the word has no number";
    }
}

// The number of a word, or the fault that stops the line.
ProgramNumber numberOf(const char* letter, const char* end)
{
    // The message on failure runs from the letter to where the number reader stopped, so the user
    // sees the letter together with what was read after it.
    const ProgramNumber number = readProgramNumber(letter + 1, end);
    if (number.outcome != ProgramNumber::Outcome::Read)
        faultAt(letter, number.next, numberRefusal(number.outcome));
    return number;
}

// A comment from its "(" to its ")": no "(" within, as the language has no nested comments.
const char* afterComment(const char* open, const char* end)
{
    // The search stops at '\n', so a "(" left open is refused on its own line instead of
    // swallowing the lines that follow.
    for (const char* at = open + 1; at != end && *at != '\n'; ++at) {
        if (*at == ')')
            return at + 1;
        if (*at == '(')
            fault(QStringLiteral("a comment opens inside a comment"));
    }
    fault(QStringLiteral("a comment ( has no closing )"));
}

} // namespace

QString shownWord(const char* from, const char* to)
{
    // Blanks do not count towards the limit, as the size tested is that of the text built so far:
    // "x 10.5" is shown as "X10.5".
    constexpr int longest = 24;
    QString shown;
    for (const char* at = from; at != to && shown.size() < longest; ++at)
        if (!isProgramBlank(*at))
            shown += QLatin1Char(*at >= 'a' && *at <= 'z' ? char(*at - 'a' + 'A') : *at);
    if (shown.size() == longest)
        shown += QStringLiteral("...");
    return shown;
}

QString LineWords::text(char letter) const
{
    // Ask only after has(letter): clear() leaves the spans alone, so without that test this may be
    // a word of an earlier line.
    const Span& span = spans[index(letter)];
    return shownWord(span.from, span.to);
}

QString LineWords::text(GGroup group) const
{
    const Span& span = gSpans[std::size_t(group)];
    return shownWord(span.from, span.to);
}

void LineWords::clear()
{
    // Resetting the masks is enough to forget a line. Values, codes and spans keep their old
    // contents, which is why a reader of them must first ask has().
    letters = 0;
    gGroups = 0;
    mGroups = 0;
    mCount = 0;
    lineNumber = -1;
}

const char* LineWords::read(const char* at, const char* textEnd)
{
    clear();
    // Numbers may look past the line's end, never past the text's: a line end is no digit.
    end = textEnd;
    at = skipBlanks(at, end);
    // A line that starts with "/" runs: the block delete switch is off.
    if (at != end && *at == '/')
        at = skipBlanks(at + 1, end);
    if (at != end && lower(*at) == 'n')
        at = lineNumberWord(at);
    // The walk ends at the end of the text or at a '\n', which is returned and not stepped over:
    // going past it is up to the caller.
    while ((at = skipBlanks(at, end)) != end) {
        const char c = *at;
        if (c == '\n')
            return at;
        if (c == '(') {
            at = afterComment(at, end);
        } else if (c == ';') {
            // The rest of the line is skipped unread, so a "(" or a refused letter after ";"
            // raises no fault.
            const void* lineEnd = std::memchr(at, '\n', std::size_t(end - at));
            return lineEnd ? static_cast<const char*>(lineEnd) : end;
        } else if (!isLetter(c)) {
            fault(characterRefusal(c));
        } else {
            // The number after a refused letter is read just to find where the word ends, so that
            // the message can show the word with its number; its outcome is ignored.
            const char letter = lower(c);
            if (letter == 'g')
                at = gWord(at);
            else if (letter == 'm')
                at = mWord(at);
            else if (const char* why = letterRefusal(letter))
                faultAt(at, readProgramNumber(at + 1, end).next, why);
            else
                at = valueWord(at, letter);
        }
    }
    return end;
}

const char* LineWords::lineNumberWord(const char* at)
{
    const char* const letter = at;
    long long number = 0;
    bool digits = false;
    for (at = skipBlanks(at + 1, end); at != end; at = skipBlanks(at + 1, end)) {
        if (*at < '0' || *at > '9')
            break;
        digits = true;
        number = number * 10 + (*at - '0');
        // Tested at each digit, so the sum stays below ten times the limit and cannot overflow;
        // N1000000000 is refused at its tenth digit. It also makes the later cast to int fit.
        if (number > largestLineNumber)
            faultAt(letter, at + 1, "the line number is too large");
    }
    // A flag and not a test for 0, since N0 is a valid number and makes any() true.
    if (!digits)
        faultAt(letter, at, "a line number needs digits");
    lineNumber = static_cast<int>(number);
    return at;
}

const char* LineWords::gWord(const char* letter)
{
    const ProgramNumber number = numberOf(letter, end);
    // G codes are looked up in tenths, so G17 becomes 170 and G59.1 becomes 591. The product may
    // miss the whole number by a rounding error, hence the tolerance below; G1.05 gives 10.5, is
    // half a unit off and finds no code. The range test comes before the cast to int, which is
    // undefined for a value that does not fit.
    const double tenths = number.value * 10.0;
    const double rounded = std::round(tenths);
    const CodeUse<GGroup>* use = nullptr;
    if (std::abs(tenths - rounded) < 1e-6 && rounded >= 0.0 && rounded < 1e6)
        use = gCodeUse(static_cast<int>(rounded));
    if (!use)
        faultAt(letter, number.next, "the language has no such G code");
    if (use->refusal)
        faultAt(letter, number.next, use->refusal);
    const std::size_t group = std::size_t(use->group);
    // The same code given twice is refused too, as only the group is compared. The bit is already
    // set here, so text() shows the word stored earlier on this line.
    if (gGroups & (1u << group))
        fault(QStringLiteral("\"%1\" and \"%2\": two G codes of the %3 group on one line")
                  .arg(text(use->group), shownWord(letter, number.next),
                       QLatin1String(groupName(use->group))));
    gGroups |= 1u << group;
    gCodes[group] = static_cast<int>(rounded);
    gSpans[group] = {letter, number.next};
    return number.next;
}

const char* LineWords::mWord(const char* letter)
{
    const ProgramNumber number = numberOf(letter, end);
    // M codes are whole numbers, not tenths: M3 is looked up as 3, while M3.5 lies half a unit
    // from its rounded value and is refused.
    const double rounded = std::round(number.value);
    const CodeUse<MGroup>* use = nullptr;
    if (std::abs(number.value - rounded) < 1e-6 && rounded >= 0.0 && rounded < 1e6)
        use = mCodeUse(static_cast<int>(rounded));
    if (!use)
        faultAt(letter, number.next, "M codes other than M0 to M9, M30, M48 and M49 are not read");
    if (use->refusal)
        faultAt(letter, number.next, use->refusal);
    // Counted after the lookup and before the group test, so a fifth M word gets this message even
    // when it also repeats a group.
    if (++mCount > mostMWordsOnALine)
        faultAt(letter, number.next, "a line holds four M words at most");
    const std::size_t group = std::size_t(use->group);
    if (mGroups & (1u << group)) {
        const Span& first = mSpans[group];
        fault(QStringLiteral("\"%1\" and \"%2\": two M codes of the %3 group on one line")
                  .arg(shownWord(first.from, first.to), shownWord(letter, number.next),
                       QLatin1String(groupName(use->group))));
    }
    mGroups |= 1u << group;
    mCodes[group] = static_cast<int>(rounded);
    mSpans[group] = {letter, number.next};
    return number.next;
}

const char* LineWords::valueWord(const char* letter, char lowerLetter)
{
    const ProgramNumber number = numberOf(letter, end);
    // The number has been read by now, so a second X with a bad number is refused for the number
    // and not for the repetition. Equal values do not excuse a repeated letter.
    if (has(lowerLetter))
        fault(QStringLiteral("\"%1\" and \"%2\": two %3 words on one line")
                  .arg(text(lowerLetter), shownWord(letter, number.next))
                  .arg(QLatin1Char(char(lowerLetter - 'a' + 'A'))));
    // Stored last, once nothing can be refused any more; the bit is what makes the value and the
    // span below valid for this line.
    letters |= bit(lowerLetter);
    values[index(lowerLetter)] = number.value;
    spans[index(lowerLetter)] = {letter, number.next};
    return number.next;
}
