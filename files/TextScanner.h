#pragma once

#include <QByteArrayView>
#include <QString>

// Reads the files' text the way they were always read: words and numbers separated by any
// white space, labels taken as words and not compared. Every read says whether it worked;
// after a failure, problem() tells what stood in the way and line() where.
class TextScanner
{
public:
    // `endWords` is what problem() calls the end of the text: the file's, or a line's when
    // the scanner reads one line's values.
    explicit TextScanner(QByteArrayView text, const char* endWords = "the file ends");

    // Passes over one word, whatever it says.
    bool skipWord();
    // Passes over the next word only when it is exactly `expected`; true when it was.
    bool skipWordIf(QByteArrayView expected);
    // The rest of the current line after the last word read, without its line end.
    QByteArrayView restOfLine();
    // Whether the next word holds an "=", as a label does and a number never does; the word is
    // not passed over.
    bool nextIsLabel();
    // The next word up to its first "=" included, and in `values` what follows it up to the end
    // of the line; false, and the word left as the one that failed, when it holds no "=".
    bool labelledLine(QByteArrayView& label, QByteArrayView& values);
    // A finite number in decimal or exponent notation ("1e-11", "1e-011" and "+2" included).
    bool readNumber(double& value);
    bool readInt(int& value);
    bool readUnsigned(unsigned long& value);
    // Whether only white space is left.
    bool atEnd();

    // The line of the word read last: the one that failed, or the last line when the text ended.
    int line() const { return wordLine; }
    // Bytes not read yet: no more rows can follow than this allows.
    qsizetype remaining() const { return end - next; }
    // The whole text's size.
    qsizetype length() const { return end - begin; }
    // How far the read has come, in thousandths of the text.
    int perMille() const;
    // What stopped the last read: the end of the text, or the word found instead.
    QString problem() const;
    // Bytes of the text as a message quotes them: valid UTF-8 with no control character, every
    // byte that is not part of a printable character shown as \xHH, and at most a few dozen
    // characters.
    static QString shown(QByteArrayView bytes);

private:
    // Moves to the next word and returns it; empty at the end of the text.
    QByteArrayView word();

    const char* begin;
    const char* next;
    const char* end;
    const char* endOfText;
    int currentLine = 1;
    int wordLine = 1;
    QByteArrayView failedWord;
};
