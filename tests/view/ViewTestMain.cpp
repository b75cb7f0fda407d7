// Runs the view tests inside one QApplication on the X display.
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QApplication>(argc, argv);
}
