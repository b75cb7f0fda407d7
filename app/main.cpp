// The program's entry point: application, font, translation, main window, event loop.
#include "MireloApp.h"
#include "Translation.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 9, QFont::Normal, false));
    const Translation translation(QLocale::system().name());

    MireloApp window;
    window.setMinimumSize(700, 500);
    window.show();
    return QApplication::exec();
}
