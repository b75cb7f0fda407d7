// Runs the data tests inside an offscreen Qt application, which pixmaps need.
#include "QtTestMain.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runTestsInApplication<QGuiApplication>(argc, argv);
}
