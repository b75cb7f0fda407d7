#include "BatchOutputs.h"

#include <QFileInfo>

namespace {
QString absolute(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}
} // namespace

BatchOutputs::BatchOutputs(const QString& inputFile) : inputPath(absolute(inputFile)) {}

QIODevice& BatchOutputs::open(const char* flag, const QString& fileName)
{
    const QString named = QStringLiteral("--%1 %2").arg(QLatin1String(flag), fileName);
    const QString path = absolute(fileName);
    if (path == inputPath)
        throw BatchError{named + QStringLiteral(": is the part file")};
    for (const Output& output : outputs)
        if (absolute(output.fileName) == path)
            throw BatchError{named + QStringLiteral(": is also the ") + output.flag + QStringLiteral(" file")};
    auto file = std::make_unique<BatchOutputFile>(fileName);
    if (!file->open())
        throw BatchError{named + QStringLiteral(": cannot be written: ") + file->errorString()};
    outputs.push_back({QStringLiteral("--") + QLatin1String(flag), fileName, std::move(file)});
    return outputs.back().file->device();
}

BatchOutputs::Output& BatchOutputs::outputOf(const char* flag)
{
    const QString name = QStringLiteral("--") + QLatin1String(flag);
    for (Output& output : outputs)
        if (output.flag == name)
            return output;
    throw BatchError{name + QStringLiteral(": was not opened")};
}

void BatchOutputs::written(const char* flag, bool ok)
{
    if (ok)
        return;
    const Output& output = outputOf(flag);
    throw BatchError{QStringLiteral("%1 %2: cannot be written: %3")
                         .arg(output.flag, output.fileName, output.file->errorString())};
}

void BatchOutputs::commit()
{
    for (Output& output : outputs)
        if (!output.file->commit())
            throw BatchError{QStringLiteral("%1 %2: cannot be written: %3")
                                 .arg(output.flag, output.fileName, output.file->errorString())};
}
