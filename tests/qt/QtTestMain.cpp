// The test main of the Qt host's tests: one QApplication and one installed
// Qt host for the whole run. ctest runs these tests offscreen. The home and
// XDG folders point into an empty temporary folder from before Qt starts,
// so nothing Qt or the program might write reaches the learner's own, and a
// test can tell whether anything was written at all.

#include <gtest/gtest.h>

#include <QApplication>

#include <stdlib.h>

#include <filesystem>

#include "platform/qt/QtHost.h"

namespace {

class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordloom-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary home folder");
        m_path = pattern;
        const std::pair<const char*, const char*> folders[] = {
            {"HOME", ""},
            {"XDG_CONFIG_HOME", ".config"},
            {"XDG_CACHE_HOME", ".cache"},
            {"XDG_DATA_HOME", ".local/share"},
            {"XDG_STATE_HOME", ".local/state"},
        };
        for (const auto& [variable, folder] : folders)
            ::setenv(variable, (m_path / folder).string().c_str(), 1);
    }
    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    std::filesystem::path m_path;
};

}  // namespace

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
