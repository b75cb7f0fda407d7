/*
 * Manages the output files of a batch run so that they appear together or not at all. The inputs
 * are recorded first; each output is then checked against them and the earlier outputs, and opened
 * as a ReplacingFile. Once the writers have filled the devices and reported through written,
 * commit puts the files in place. Faults are thrown as BatchError, naming the flag and its file
 * where there is one.
 */
#include "BatchOutputs.h"

#include <QFile>

namespace {

QString flagName(const char* flag)
{
    return QStringLiteral("--") + QLatin1String(flag);
}

} // namespace

// An empty name stands for a flag not given and is skipped.
BatchOutputs::BatchOutputs(const std::vector<BatchInput>& given)
{
    // An input that cannot be resolved cannot be read either, and its reader says why.
    for (const BatchInput& input : given)
        if (!input.fileName.isEmpty())
            if (const auto resolved = resolveFile(input.fileName);
                const ResolvedFile* file = std::get_if<ResolvedFile>(&resolved))
                inputs.push_back({flagName(input.flag), input.fileName, *file});
}

// The file is created last, after every check, so a refused name creates nothing. The returned
// device belongs to a ReplacingFile held by pointer, so it stays valid when later calls make the
// vector grow.
QIODevice& BatchOutputs::open(const char* flag, const QString& fileName)
{
    Named name{flagName(flag), fileName, {}};
    const auto resolved = resolveFile(fileName);
    if (const QString* reason = std::get_if<QString>(&resolved))
        throw BatchError{name.shown() + QStringLiteral(": cannot be written: ") + *reason};
    name.file = std::get<ResolvedFile>(resolved);
    if (const std::optional<QString> reason = notRegularFile(name.file))
        throw BatchError{name.shown() + QStringLiteral(": cannot be written: ") + *reason};
    const auto clash = [&name](const Named& other) {
        if (other.file.isSameFile(name.file))
            throw BatchError{name.shown() + QStringLiteral(": is the same file as ")
                             + other.shown()};
    };
    for (const Named& input : inputs)
        clash(input);
    for (const Output& output : outputs)
        clash(output.name);
    auto created = ReplacingFile::create(name.file, Durability::NoWait);
    if (const QString* reason = std::get_if<QString>(&created))
        throw BatchError{name.shown() + QStringLiteral(": cannot be written: ") + *reason};
    // Moves the name away, so messages that use it must come before this.
    outputs.push_back(
        {std::move(name), std::move(std::get<std::unique_ptr<ReplacingFile>>(created))});
    return outputs.back().file->device();
}

BatchOutputs::Output& BatchOutputs::outputOf(const char* flag)
{
    for (Output& output : outputs)
        if (output.name.flag == flagName(flag))
            return output;
    throw BatchError{flagName(flag) + QStringLiteral(": was not opened")};
}

void BatchOutputs::fail(const Output& output, const QString& reason) const
{
    throw BatchError{output.name.shown() + QStringLiteral(": cannot be written: ") + reason};
}

// Without a problem this returns before looking the flag up; an unopened flag is noticed only when
// there is something to report.
void BatchOutputs::written(const char* flag, const SaveProblem& problem)
{
    if (!problem)
        return;
    const Output& output = outputOf(flag);
    // The system's reason when the device met one, otherwise the writer's own.
    fail(output, output.file->writeFailure().value_or(*problem));
}

// Carries on past a file that cannot be restored and returns the failures joined as text, empty
// when everything was undone.
QString BatchOutputs::undoReplaced(std::size_t count)
{
    QString left;
    // Newest first. The test comes before the decrement takes effect, so a count of 2 visits 1
    // then 0, and a count of 0 visits nothing without the unsigned index wrapping.
    for (std::size_t i = count; i-- > 0;) {
        ReplacingFile& file = *outputs[i].file;
        if (const std::optional<QString> reason = file.restore())
            left += QStringLiteral("; %1 could not be put back (%2)%3")
                        .arg(outputs[i].name.shown(), *reason,
                             file.strandedName().isEmpty()
                                 ? QString()
                                 : QStringLiteral(", the old file is kept as ")
                                     + QFile::decodeName(file.strandedName()));
    }
    return left;
}

void BatchOutputs::commit()
{
    // Every file is finished before the first rename, so a failure here leaves all the targets
    // untouched.
    for (Output& output : outputs)
        if (const std::optional<QString> reason = output.file->finish())
            fail(output, *reason);
    // One rename alone either happens or not; with several, each file being replaced keeps a
    // second name until all of them are in place, so that the first can be undone when a
    // later one fails.
    const bool undoable = outputs.size() > 1;
    const auto dropKept = [this] {
        for (Output& output : outputs)
            output.file->dropOld();
    };
    if (undoable)
        for (Output& output : outputs)
            if (const std::optional<QString> reason = output.file->keepOld()) {
                // Runs over all outputs, including those that keepOld has not reached yet.
                dropKept();
                fail(output, *reason);
            }
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (const std::optional<QString> reason = outputs[i].file->replace()) {
            // Passes i because output i itself was not replaced: if the third of three fails, i is
            // 2 and the first two are undone.
            const QString left = undoReplaced(i);
            // Must follow the undoing, which needs the second names to bring the old files back.
            dropKept();
            fail(outputs[i], *reason + left);
        }
    dropKept();
}
