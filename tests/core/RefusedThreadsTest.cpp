// Where the system refuses threads after the first few, both kinds of parallel blocks go on
// with the threads they got, down to the calling thread alone: every block runs once, the
// ordered blocks come out in order, and nothing hangs or aborts.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

TEST(RefusedThreads, BlocksRunWithTheThreadsTheSystemGives)
{
    for (const int allowed : {0, 1, 2, 5}) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MIRELO_REFUSED_THREADS));
        environment.insert(QStringLiteral("MIRELO_TEST_THREADS_ALLOWED"), QString::number(allowed));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(MIRELO_BLOCKS_PROBE), {});
        ASSERT_TRUE(probe.waitForStarted());
        const bool ended = probe.waitForFinished(20000);
        if (!ended)
            probe.kill();
        ASSERT_TRUE(ended) << allowed << " threads allowed: the run hangs";
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << allowed << " threads allowed";
        EXPECT_EQ(probe.exitCode(), 0) << allowed << " threads allowed";
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), "finished 500 500")
            << allowed << " threads allowed";
    }
}
