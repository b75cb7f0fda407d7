#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translation::Translation(const QString& localeName)
{
    loaded = program.load(QStringLiteral("mirelo.") + localeName, QStringLiteral("."));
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
