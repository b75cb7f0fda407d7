/*
 * Starts a program as a child process, waits for it to end and collects its exit code and both
 * streams. The paths of the built program and the sample parts are compiled in as string macros.
 */
#include "MireloProcess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

MireloRun runProgram(const QString& program, const QStringList& arguments, const QString& folder,
                     const std::function<void()>& inChild)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Must be set before start(): it runs between fork and exec, so it may only make
    // async-signal-safe calls.
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    MireloRun run;
    // A failed start, a crash or 60 seconds without an end all give exitCode -1 and empty texts.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errBytes = process.readAllStandardError();
    run.err = QString::fromUtf8(run.errBytes);
    return run;
}

MireloRun runMirelo(const QStringList& arguments, const QString& folder,
                    const std::function<void()>& inChild)
{
    return runProgram(mireloProgram(), arguments, folder, inChild);
}

QString mireloProgram()
{
    return QStringLiteral(MIRELO_EXECUTABLE);
}

QString samplePart(const char* name)
{
    return QStringLiteral(MIRELO_DATA_DIR "/parts/") + QString::fromLatin1(name);
}

QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    // A missing file and an empty one look alike to the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
