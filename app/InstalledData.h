#pragma once

#include <QString>

// Where the program finds its data: the folder of that name in the working directory, as it
// always has, and when there is none the copy installed with the program.

// The installed data beside the program: <prefix>/share/mirelo for <prefix>/bin/mirelo.
QString installedDataDirectory(const QString& programDirectory);
QString installedDataDirectory();

// "./<name>/" when the working directory has that folder; else the one beside the program
// (the build's run folder holds them so); else the installed one when it exists; else
// "./<name>/" still, so that a missing folder is reported as before.
QString dataDirectory(const QString& name, const QString& programDirectory);
QString dataDirectory(const QString& name);
