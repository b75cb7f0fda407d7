#pragma once

#include <QString>

#include <cstdio>

// A message of the batch program as one line a terminal shows safely: line breaks and tabs
// become blanks, and every other control character, NUL included (a UTF-16 file quoted in a
// message holds them), becomes U+FFFD.
QString messageLine(const QString& text);

// Writes the whole text to the stream as UTF-8, which it always is once encoded from a QString
// (a byte that was not UTF-8 in the input was already decoded as U+FFFD).
void printText(std::FILE* stream, const QString& text);
