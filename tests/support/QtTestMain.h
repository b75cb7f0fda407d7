#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs a test program's tests inside one Qt application of the given kind (QCoreApplication,
// QGuiApplication or QApplication), made after GoogleTest took its own flags.
// Only listing the tests, as ctest's discovery does at build time, makes no application: a
// widget program then needs no display to say what it holds.
template <class Application, class Prepare>
int runTestsInApplication(int argc, char** argv, Prepare prepare)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The settings Qt keeps (the file dialog's history and last folder, the choices the window
    // remembers) go to a folder of this run's own: test programs running side by side then
    // never lock, read or start in one another's folders, and the user's settings stay as they
    // were.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Application application(argc, argv);
    prepare();
    return RUN_ALL_TESTS();
}

template <class Application> int runTestsInApplication(int argc, char** argv)
{
    return runTestsInApplication<Application>(argc, argv, [] {});
}
