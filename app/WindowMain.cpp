// The window program, started by `mirelo`: the application, font, translation, main window and
// event loop.
#include "InstalledData.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "ProgramFont.h"
#include "Translation.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's first words on the display it could not open ("could not connect to display :1").
QString& displayFault()
{
    static QString fault;
    return fault;
}

// Answers Qt's messages while the application starts. Without a display Qt ends the program
// with a fatal message about its platform plugins, which tells a user nothing of the batch
// program; this one says what is missing and what runs without it.
void startMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (displayFault().isEmpty() && QByteArrayView(context.category).startsWith("qt.qpa"))
            displayFault() = text.trimmed();
        return;
    }
    const bool none = qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const QString reason = none    ? QStringLiteral("there is no display (DISPLAY is not set)")
        : displayFault().isEmpty() ? text.section(QLatin1Char('\n'), 0, 0)
                                   : displayFault();
    std::fprintf(
        stderr,
        "mirelo: the window cannot open: %s\n"
        "mirelo: `mirelo --batch` computes without a display; `mirelo --help` lists its flags\n",
        reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    const QtMessageHandler saved = qInstallMessageHandler(startMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(saved);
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
