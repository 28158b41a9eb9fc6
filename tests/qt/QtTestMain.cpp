// The test main of the Qt host's tests: one QApplication and one installed
// Qt host for the whole run. ctest runs these tests offscreen, in a
// temporary home.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtHost.h"
#include "tests/qt/TemporaryHome.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TemporaryHome home;
    int result = 0;
    {
        QApplication application(argc, argv);
        platform::QtHost host;
        platform::InstallHost(&host);
        result = RUN_ALL_TESTS();
        platform::InstallHost(nullptr);
    }
    return result;
}
