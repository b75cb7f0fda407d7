// Runs the window tests in one QApplication (the offscreen ones never show the window, so no
// viewer is made there).
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QApplication>(argc, argv);
}
