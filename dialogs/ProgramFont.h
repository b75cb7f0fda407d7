#pragma once

#include <QFont>
#include <QStringList>

// The program's font: Helvetica at 9 points. Liberation Sans comes first because fontconfig
// resolves "helvetica" to whichever clone of it is installed, and the URW one (pulled in by
// Ghostscript on many systems) is two pixels taller than the dialogs' fixed rows; Liberation
// Sans has Helvetica's widths and fits them, and the program installs it.
inline QFont programFont()
{
    QFont font(QStringLiteral("helvetica"), 9, QFont::Normal, false);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("helvetica")});
    return font;
}
