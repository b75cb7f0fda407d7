#include "DialogNumbers.h"

#include <cmath>
#include <limits>

namespace dialognumbers {

double finite(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int integer(const QString& text)
{
    return text.toInt(nullptr, 10);
}

std::uint32_t count(const QString& text)
{
    const unsigned long value = text.toULong(nullptr, 10);
    return value <= std::numeric_limits<std::uint32_t>::max() ? static_cast<std::uint32_t>(value)
                                                              : 0;
}

QString shown(double value)
{
    return QString::asprintf("%g", value);
}

} // namespace dialognumbers
