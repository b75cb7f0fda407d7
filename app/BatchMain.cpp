// The batch program: a run without a display, its command line handed over by `mirelo`.
#include "BatchRun.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirelo"));
    return runBatch(QCoreApplication::arguments());
}
