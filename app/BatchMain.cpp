// The batch program: a run without a display, its command line handed over by `mirelo`.
#include "BatchRun.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirelo"));
    // A run that went to its end exits with its files in place and its output flushed, and
    // leaves its memory to the system.
    return runBatch(QCoreApplication::arguments(), [](int status) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    });
}
