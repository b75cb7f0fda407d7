// The tree is a widget: the tests need an application object, though no screen.
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runTestsInApplication<QApplication>(argc, argv);
}
