#pragma once

#include <QString>

#include <cstdint>

// Turns the text of a dialog's edit into the number the dialog hands back to its caller.
// Text that is no number gives 0, as QString's conversions do; the helpers also keep
// non-finite values out, so whatever the user types the caller gets a usable number.
namespace dialognumbers {

// The text as a double; 0 when it is no number or names a non-finite one ("nan", "inf",
// "1e999").
double finite(const QString& text);

// The text as a base-10 int; 0 when it is no int (QString::toInt's failure).
int integer(const QString& text);

// The text as a base-10 unsigned 32-bit count; 0 when it is no unsigned number or does not
// fit in 32 bits, rather than wrapping to an arbitrary count.
std::uint32_t count(const QString& text);

// The "%g" text with which the dialogs show a double: six significant digits.
QString shown(double value);

} // namespace dialognumbers
