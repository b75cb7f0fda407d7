#include "DialogNumbers.h"

#include <cmath>
#include <limits>

namespace dialognumbers {

namespace {

// The text as a whole number of type T, saturated at T's ends; 0 when it is no whole number.
template <class T> T whole(const QString& text)
{
    // Plain base-10 digits first: exact even past what a double holds exactly.
    bool isDigits = false;
    const qlonglong digits = text.toLongLong(&isDigits, 10);
    if (isDigits) {
        if (digits <= qlonglong(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (digits >= qlonglong(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return T(digits);
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // An overflow reads as an infinity, which saturates like any other large number.
    if (std::isnan(value) || (!ok && !std::isinf(value)) || value != std::floor(value))
        return 0;
    if (value <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}

} // namespace

double finite(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (std::isnan(value) || (!ok && !std::isinf(value)))
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return std::isinf(value) ? std::copysign(largest, value) : value;
}

int integer(const QString& text)
{
    return whole<int>(text);
}

std::uint32_t count(const QString& text)
{
    return whole<std::uint32_t>(text);
}

QString shown(double value)
{
    return QString::asprintf("%g", value);
}

} // namespace dialognumbers
