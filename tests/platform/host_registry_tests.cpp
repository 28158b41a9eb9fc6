// Which host shows the model's windows: the one installed, else the stand-in
// a test program links (the headless host), and with neither an error
// rather than windows that nobody shows.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/HeadlessHost.h"
#include "platform/model/Host.h"

namespace {

// Restores the registry as every other test expects it: nothing installed,
// the headless host standing in.
struct HostRegistryTest : ::testing::Test {
    void TearDown() override
    {
        platform::InstallHost(nullptr);
        platform::SetStandInHost(&platform::Headless());
    }
};

}  // namespace

TEST_F(HostRegistryTest, TheInstalledHostWinsAndUninstallingGoesBackToTheStandIn)
{
    EXPECT_EQ(&platform::CurrentHost(), &platform::Headless()) << "linking the headless host makes it the stand-in";

    platform::HeadlessHost installed;
    platform::InstallHost(&installed);
    EXPECT_EQ(&platform::CurrentHost(), &installed);

    platform::InstallHost(nullptr);
    EXPECT_EQ(&platform::CurrentHost(), &platform::Headless());
}

TEST_F(HostRegistryTest, WithNoHostAtAllAskingForOneIsAnError)
{
    platform::SetStandInHost(nullptr);
    EXPECT_THROW(platform::CurrentHost(), std::logic_error);
}
