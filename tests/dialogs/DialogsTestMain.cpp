// Runs the dialog tests in one QApplication.
#include "ProgramFont.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The program's font, so that the dialogs' texts are measured as their user sees them.
    QApplication::setFont(programFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
