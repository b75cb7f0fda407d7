#include "TextScanner.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// from_chars takes no plus sign where the standard streams and strtod accept one.
QByteArrayView withoutPlus(QByteArrayView token)
{
    if (token.size() > 1 && token.front() == '+' && token[1] != '-' && token[1] != '+')
        return token.sliced(1);
    return token;
}

// A whole token as a number of type T; false for anything else (trailing letters included).
template <class T> bool parseWhole(QByteArrayView token, T& value)
{
    token = withoutPlus(token);
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && ptr == token.data() + token.size();
}

// A number too small for a normal double: strtod gives its subnormal or zero value.
bool parseTiny(QByteArrayView token, double& value)
{
    const std::string copy(token.data(), static_cast<std::size_t>(token.size()));
    char* stop = nullptr;
    value = std::strtod(copy.c_str(), &stop);
    return stop == copy.c_str() + copy.size() && std::abs(value) < 1.0;
}

// The length of the UTF-8 character `bytes` start with when it is one a message can show as
// it is; 0 for a byte of no valid character, and for control and format characters (a NUL
// would cut the message, a direction override would turn its text around).
qsizetype printableLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes.front());
    const qsizetype length = lead < 0x80 ? 1
        : lead < 0xc2                    ? 0
        : lead < 0xe0                    ? 2
        : lead < 0xf0                    ? 3
        : lead < 0xf5                    ? 4
                                         : 0;
    if (length == 0 || length > bytes.size() || !bytes.first(length).isValidUtf8())
        return 0;
    const QList<uint> character = QString::fromUtf8(bytes.first(length)).toUcs4();
    const QChar::Category category = QChar::category(char32_t(character.front()));
    return category == QChar::Other_Control || category == QChar::Other_Format ? 0 : length;
}

} // namespace

TextScanner::TextScanner(QByteArrayView text, const char* endWords)
    : begin(text.data())
    , next(text.data())
    , end(text.data() + text.size())
    , endOfText(endWords)
{}

QByteArrayView TextScanner::word()
{
    while (next != end && isBlank(*next)) {
        if (*next == '\n')
            ++currentLine;
        ++next;
    }
    const char* first = next;
    while (next != end && !isBlank(*next))
        ++next;
    if (next != first)
        wordLine = currentLine;
    failedWord = QByteArrayView(first, next - first);
    return failedWord;
}

bool TextScanner::skipWord()
{
    return !word().isEmpty();
}

bool TextScanner::skipWordIf(QByteArrayView expected)
{
    const char* const before = next;
    const int lineBefore = currentLine;
    const int wordLineBefore = wordLine;
    if (word() == expected)
        return true;
    next = before;
    currentLine = lineBefore;
    wordLine = wordLineBefore;
    return false;
}

QByteArrayView TextScanner::restOfLine()
{
    const char* first = next;
    while (next != end && *next != '\n')
        ++next;
    const char* last = next;
    while (last != first && last[-1] == '\r')
        --last;
    return QByteArrayView(first, last - first);
}

bool TextScanner::nextIsLabel()
{
    const TextScanner before = *this;
    const bool label = word().contains('=');
    *this = before;
    return label;
}

bool TextScanner::labelledLine(QByteArrayView& label, QByteArrayView& values)
{
    const QByteArrayView found = word();
    const qsizetype equals = found.indexOf('=');
    if (equals < 0)
        return false;
    label = found.first(equals + 1);
    // A value written against the "=" belongs to the values too.
    next = found.data() + equals + 1;
    values = restOfLine();
    return true;
}

bool TextScanner::readNumber(double& value)
{
    const QByteArrayView token = word();
    if (token.isEmpty())
        return false;
    const auto [ptr, ec] =
        std::from_chars(withoutPlus(token).data(), token.data() + token.size(), value);
    if (ec == std::errc::result_out_of_range && ptr == token.data() + token.size())
        return parseTiny(token, value);
    return ec == std::errc() && ptr == token.data() + token.size() && std::isfinite(value);
}

bool TextScanner::readInt(int& value)
{
    return parseWhole(word(), value);
}

bool TextScanner::readUnsigned(unsigned long& value)
{
    return parseWhole(word(), value);
}

bool TextScanner::atEnd()
{
    const TextScanner before = *this;
    const bool empty = word().isEmpty();
    *this = before;
    return empty;
}

int TextScanner::perMille() const
{
    return end == begin ? 1000 : static_cast<int>((next - begin) * 1000 / (end - begin));
}

QString TextScanner::shown(QByteArrayView bytes)
{
    constexpr int longest = 24;
    QString text;
    int characters = 0;
    qsizetype at = 0;
    for (; at < bytes.size() && characters < longest; ++characters) {
        const qsizetype length = printableLength(bytes.sliced(at));
        if (length > 0) {
            text += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        } else {
            text += QString::asprintf("\\x%02X", uchar(bytes[at]));
            ++at;
        }
    }
    if (at < bytes.size())
        text += QStringLiteral("...");
    return text;
}

QString TextScanner::problem() const
{
    if (failedWord.isEmpty())
        return QLatin1String(endOfText);
    return QStringLiteral("found \"%1\"").arg(shown(failedWord));
}
