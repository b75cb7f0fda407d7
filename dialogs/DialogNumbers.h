#pragma once

#include <QString>

#include <cstdint>

// Turns the text of a dialog's edit into the number the dialog hands back to its caller.
// Text that is no number gives 0, as QString's conversions do. A number past what the type
// holds ("1e999", "inf", a count of 1e20) gives the type's nearest end rather than 0, so that
// the caller's range check refuses it with the range instead of taking 0. Exponent forms are
// numbers for every type: "1e7" is ten million, also for a whole number.
namespace dialognumbers {

// The text as a finite double; 0 when it is no number ("", "abc", "nan").
double finite(const QString& text);

// The text as an int, written in base 10 or as a whole number in exponent form; 0 when it is
// no whole number ("1.5", "0x10").
int integer(const QString& text);

// The same for an unsigned 32-bit count; a negative number gives 0.
std::uint32_t count(const QString& text);

// The "%g" text with which the dialogs show a double: six significant digits.
QString shown(double value);

} // namespace dialognumbers
