// Runs the document tests in one QCoreApplication: no widget, no 3D view, no message box.
#include "QtTestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QCoreApplication>(argc, argv);
}
