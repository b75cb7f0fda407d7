#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What one run of the program gave.
struct MireloRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program with the arguments, in the folder, with no display at all: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset.
MireloRun runMirelo(const QStringList& arguments, const QString& folder);

// A sample part of data/parts.
QString samplePart(const char* name);

// The whole content of a file; empty when it cannot be read.
QByteArray contentOf(const QString& fileName);
