// Runs the part reader tests inside a Qt core application, as the program reads parts.
#include "QtTestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QCoreApplication>(argc, argv);
}
