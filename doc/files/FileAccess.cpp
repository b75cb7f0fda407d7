#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString shownName(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

SaveProblem saveWhole(const QString& fileName,
                      const std::function<SaveProblem(QIODevice&)>& write)
{
    const auto refused = [&](const QString& why) {
        return QStringLiteral("Cannot save %1: %2").arg(shownName(fileName), why);
    };
    if (fileName.isEmpty())
        return QStringLiteral("Cannot save: no file name was given.");
    QSaveFile file(fileName);
    // Unbuffered: every write reaches the file at once, so that a write the disk refuses fails
    // there with the system's reason. Through Qt's buffer the last block would only be written
    // by commit(), which takes no notice of that write failing and puts the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refused(file.errorString());
    if (const SaveProblem problem = write(file)) {
        file.cancelWriting();
        return refused(*problem);
    }
    if (!file.commit())
        return refused(file.errorString());
    return std::nullopt;
}

std::optional<QByteArray> readWhole(const QString& fileName, QString& problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("Cannot open %1: %2").arg(shownName(fileName), file.errorString());
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = QStringLiteral("Cannot read %1: %2").arg(shownName(fileName), file.errorString());
        return std::nullopt;
    }
    return content;
}
