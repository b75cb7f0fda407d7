#pragma once

#include <QDir>
#include <QString>

// Makes a folder the process's working folder for the scope, as if the program had been
// started there, and goes back to the previous one when the scope ends, however it ends. For
// the tests of the program's own look-ups that start from its working folder (./icons/,
// ./machine/, the translation): the folder comes from a path CMake passes, and no later test
// of the same program inherits it.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& folder)
        : previous(QDir::currentPath())
        , entered(QDir::setCurrent(folder))
    {}
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // False when the folder could not be entered.
    bool isEntered() const { return entered; }

private:
    QString previous;
    bool entered;
};
