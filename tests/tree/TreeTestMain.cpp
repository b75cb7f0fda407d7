#include <gtest/gtest.h>

#include <QApplication>

// The tree is a widget: the tests need an application object, though no screen.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
