// Runs the dialog tests in one QApplication.
#include "ProgramFont.h"
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program's font, so that the dialogs' texts are measured as their user sees them.
    return runTestsInApplication<QApplication>(argc, argv,
                                               [] { QApplication::setFont(programFont()); });
}
