#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// What one run of the program gave.
struct MireloRun
{
    int exitCode = -1;
    QString out;
    QString err;
    // The error stream's bytes as written, for what decoding would hide.
    QByteArray errBytes;
};

// Runs the built program with the arguments, in the folder, with no display at all: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset. `inChild`, when given, runs in the child
// before the program starts (to set its limits).
MireloRun runMirelo(const QStringList& arguments, const QString& folder,
                    const std::function<void()>& inChild = {});
// The same for another program.
MireloRun runProgram(const QString& program, const QStringList& arguments, const QString& folder,
                     const std::function<void()>& inChild = {});

// The built program.
QString mireloProgram();

// A sample part of data/parts.
QString samplePart(const char* name);

// The whole content of a file; empty when it cannot be read.
QByteArray contentOf(const QString& fileName);
