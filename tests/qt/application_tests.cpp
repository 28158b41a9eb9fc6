// The program's QApplication, started as a learner might start the program:
// with options that Qt would read as its own on the command line. The
// program takes no arguments and must look and behave as without them. The
// run has a temporary home, as the other Qt tests have.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>

#include <fstream>
#include <string>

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
    // The name serves until the first native window is made, which tells the
    // window system the program's name.
    QWidget window;
    window.winId();
    EXPECT_TRUE(QCoreApplication::applicationName().isEmpty());
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("wloom"));
}

// Whether a shared library whose path holds `part` is loaded in this process.
bool Loaded(const std::string& part)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(DesktopApplication, AMenuBarLoadsNoImagePlugins)
{
    // The menu bar's extension button asks the style for its icon as the bar
    // is made; the style's own icon file would load every image plugin.
    const QMenuBar bar;
    EXPECT_FALSE(Loaded("/imageformats/")) << "an image-format plugin was loaded";
    const QIcon chevrons = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(chevrons.pixmap(16, 16).isNull());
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
