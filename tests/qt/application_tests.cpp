// The program's QApplication, started as a learner might start the program:
// with options that Qt would read as its own on the command line. The
// program takes no arguments and must look and behave as without them. The
// run has a temporary home, as the other Qt tests have.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "platform/qt/DesktopApplication.h"
#include "tests/qt/TemporaryHome.h"

namespace {

TEST(DesktopApplication, QtReadsNoneOfTheProgramsArguments)
{
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "-reverse would mirror every window";
    EXPECT_NE(QApplication::style()->name(), QStringLiteral("windows")) << "-style windows would change the look";
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen")) << "-platform would change the display";
    EXPECT_EQ(QCoreApplication::arguments().size(), 1);
}

TEST(DesktopApplication, NoNameStandsInForAnEmptyCaption)
{
    // The window system shows the application's name when a caption is empty.
    EXPECT_TRUE(QCoreApplication::applicationName().isEmpty());
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("wloom"));
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TemporaryHome home;
    char name[] = "wloom";
    char reverse[] = "-reverse";
    char style[] = "-style";
    char windows[] = "windows";
    char platformOption[] = "-platform";
    char minimal[] = "minimal";
    char* arguments[] = {name, reverse, style, windows, platformOption, minimal, nullptr};
    int result = 0;
    {
        platform::DesktopApplication application(6, arguments);
        result = RUN_ALL_TESTS();
    }
    return result;
}
