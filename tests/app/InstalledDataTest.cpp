// The data folders the program reads: the working directory's first, the installed copy beside
// the program when the working directory has none.
#include "InstalledData.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(InstalledData, WorkingDirectoryFirstThenTheInstalledCopy)
{
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("prefix/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("prefix/share/mirelo/machine")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("work/icons")));
    const QString program = top.filePath(QStringLiteral("prefix/bin"));
    const QString installed = top.filePath(QStringLiteral("prefix/share/mirelo"));
    const WorkingFolder work(top.filePath(QStringLiteral("work")));
    ASSERT_TRUE(work.isEntered());

    EXPECT_EQ(installedDataDirectory(program), installed);
    EXPECT_EQ(dataDirectory(QStringLiteral("machine"), program),
              installed + QStringLiteral("/machine/"));
    EXPECT_EQ(dataDirectory(QStringLiteral("icons"), program), QStringLiteral("./icons/"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("machine")));
    EXPECT_EQ(dataDirectory(QStringLiteral("machine"), program), QStringLiteral("./machine/"));
    // Neither here nor installed: the working directory's name, reported missing as before.
    EXPECT_EQ(dataDirectory(QStringLiteral("other"), program), QStringLiteral("./other/"));
}
