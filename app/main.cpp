// The program's entry point: the batch program when the command line asks for it, otherwise
// the application, font, translation, main window and event loop.
#include "BatchOptions.h"
#include "BatchRun.h"
#include "InstalledData.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "ProgramFont.h"
#include "Translation.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    // Without a display: no widget application, which would need a windowing system.
    if (isBatchCommandLine(argc, argv)) {
        QCoreApplication application(argc, argv);
        return runBatch(QCoreApplication::arguments());
    }

    QApplication application(argc, argv);
    QApplication::setFont(programFont());
    const Translation translation(QLocale::system().name());

    MireloApp window;
    window.document()->machineDirectory = dataDirectory(QStringLiteral("machine"));
    window.setMinimumSize(700, 500);
    window.show();
    return QApplication::exec();
}
