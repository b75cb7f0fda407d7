/*
 * Chooses a data folder by testing up to three places in order, the first existing one winning;
 * the shorter overloads supply the running executable's directory.
 */
#include "InstalledData.h"

#include <QCoreApplication>
#include <QDir>

QString installedDataDirectory(const QString& programDirectory)
{
    // Resolves ".." as text, without touching the disk: /opt/bin gives /opt/share/mirelo.
    return QDir::cleanPath(programDirectory + QStringLiteral("/../share/mirelo"));
}

QString installedDataDirectory()
{
    return installedDataDirectory(QCoreApplication::applicationDirPath());
}

QString dataDirectory(const QString& name, const QString& programDirectory)
{
    const QString local = QStringLiteral("./") + name + QLatin1Char('/');
    if (QDir(local).exists())
        return local;
    const QString beside = programDirectory + QLatin1Char('/') + name;
    if (QDir(beside).exists())
        return beside + QLatin1Char('/');
    const QString installed = installedDataDirectory(programDirectory) + QLatin1Char('/') + name;
    return QDir(installed).exists() ? installed + QLatin1Char('/') : local;
}

QString dataDirectory(const QString& name)
{
    // applicationDirPath needs the QCoreApplication object to exist first.
    return dataDirectory(name, QCoreApplication::applicationDirPath());
}
