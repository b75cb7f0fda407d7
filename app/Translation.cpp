/*
 * Finds and installs the program's translator, then the toolkit's, and removes them in reverse
 * order. The application object must exist before construction and outlive this object.
 */
#include "Translation.h"

#include "InstalledData.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translation::Translation(const QString& localeName)
{
    // The working folder first, then the data installed with the program.
    const QString name = QStringLiteral("mirelo.") + localeName;
    // The second folder is tried only when the first load fails, so a file in the working folder
    // wins.
    loaded =
        program.load(name, QStringLiteral(".")) || program.load(name, installedDataDirectory());
    if (!loaded)
        return;
    QCoreApplication::installTranslator(&program);
    toolkitLoaded = toolkit.load(QStringLiteral("qtbase_") + localeName,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (toolkitLoaded)
        QCoreApplication::installTranslator(&toolkit);
}

Translation::~Translation()
{
    if (toolkitLoaded)
        QCoreApplication::removeTranslator(&toolkit);
    if (loaded)
        QCoreApplication::removeTranslator(&program);
}
