// The program's entry point: application, font, translator, main window, event loop.
#include "MireloApp.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 9, QFont::Normal, false));

    // An optional translation in the working directory; without it the texts stay English.
    QTranslator translator;
    if (translator.load(QStringLiteral("mirelo.") + QLocale::system().name(), QStringLiteral(".")))
        QApplication::installTranslator(&translator);

    MireloApp window;
    window.setMinimumSize(700, 500);
    window.show();
    return QApplication::exec();
}
