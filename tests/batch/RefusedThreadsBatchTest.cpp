// A batch run where the system refuses threads after the first few: the sampling and the
// file blocks go on with the threads they got, and the files are those of a run that had all
// it asked for.
#include "MireloProcess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the batch program itself (not its launcher, whose start would take the preload away)
// with at most `allowed` threads, or with all it asks for.
MireloRun runBatchWithThreads(const QStringList& arguments, const QString& folder,
                              std::optional<int> allowed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    if (allowed) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MIRELO_REFUSED_THREADS));
        environment.insert(QStringLiteral("MIRELO_TEST_THREADS_ALLOWED"),
                           QString::number(*allowed));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(MIRELO_BATCH_EXECUTABLE),
                  QStringList{QStringLiteral("--batch")} + arguments);
    MireloRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(RefusedThreads, ABatchRunGoesOnWithTheThreadsItGets)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two hundred thousand rows: many more blocks than the file writer keeps in memory at once.
    const QStringList arguments{QStringLiteral("--part"),           samplePart("plate.brep"),
                                QStringLiteral("--face"),           QStringLiteral("2"),
                                QStringLiteral("--method"),         QStringLiteral("0"),
                                QStringLiteral("--discretisation"), QStringLiteral("25000"),
                                QStringLiteral("--joints"),         QStringLiteral("rows.jnt"),
                                QStringLiteral("--points"),         QStringLiteral("rows.pts")};
    const MireloRun whole = runBatchWithThreads(arguments, folder.path(), std::nullopt);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    const QByteArray joints = contentOf(folder.filePath(QStringLiteral("rows.jnt")));
    const QByteArray points = contentOf(folder.filePath(QStringLiteral("rows.pts")));
    ASSERT_FALSE(joints.isEmpty());
    for (const int allowed : {0, 1, 3, 8, 20}) {
        SCOPED_TRACE(allowed);
        QFile::remove(folder.filePath(QStringLiteral("rows.jnt")));
        QFile::remove(folder.filePath(QStringLiteral("rows.pts")));
        const MireloRun refused = runBatchWithThreads(arguments, folder.path(), allowed);
        EXPECT_EQ(refused.exitCode, 0) << refused.err.toStdString();
        EXPECT_EQ(refused.err, QString());
        EXPECT_TRUE(contentOf(folder.filePath(QStringLiteral("rows.jnt"))) == joints);
        EXPECT_TRUE(contentOf(folder.filePath(QStringLiteral("rows.pts"))) == points);
    }
}
