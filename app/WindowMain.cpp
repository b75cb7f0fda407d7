// The window program, started by `mirelo`: the application, font, translation, main window and
// event loop.
#include "InstalledData.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "ProgramFont.h"
#include "Translation.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The name of the program users start, not of this file: window classes and desktop
    // entries go by it.
    QApplication::setApplicationName(QStringLiteral("mirelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirelo"));
    QApplication::setFont(programFont());
    const Translation translation(QLocale::system().name());

    MireloApp window;
    window.document()->machineDirectory = dataDirectory(QStringLiteral("machine"));
    window.setMinimumSize(700, 500);
    window.show();
    return QApplication::exec();
}
