/*
 * Takes half of physical memory from sysconf's page count and page size, and words byte counts in
 * rounded decimal units: 12300 gives "12 kB".
 */
#include "MemoryBudget.h"

#include <unistd.h>

double memoryForPoses()
{
    return 0.5 * double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGE_SIZE));
}

QString shownSize(double bytes)
{
    if (bytes >= 1e6)
        return QStringLiteral("%1 MB").arg(QString::number(bytes / 1e6, 'f', 0));
    if (bytes >= 1e3)
        return QStringLiteral("%1 kB").arg(QString::number(bytes / 1e3, 'f', 0));
    return QStringLiteral("%1 bytes").arg(QString::number(bytes, 'f', 0));
}
