#pragma once

#include <QString>
#include <QTranslator>

// The program's translation for one locale, installed into the application while this object
// lives: "mirelo." and the locale's name (e.g. "fr_FR", which falls back to "mirelo.fr.qm")
// from the working directory (or the installed data), and with it Qt's own texts (standard buttons,
// file dialogs) in the same language. Without the program's file nothing is installed and the texts
// stay English; nothing is reported.
class Translation
{
public:
    explicit Translation(const QString& localeName);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // Whether the program's translation was found and installed.
    bool isLoaded() const { return loaded; }

private:
    QTranslator program;
    QTranslator toolkit;
    bool loaded = false;
    bool toolkitLoaded = false;
};
