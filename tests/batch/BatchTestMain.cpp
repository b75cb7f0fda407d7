// Runs the batch tests in one QCoreApplication: no widget, no display.
#include "QtTestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QCoreApplication>(argc, argv);
}
