// Runs the plot tests in one QApplication.
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QApplication>(argc, argv);
}
