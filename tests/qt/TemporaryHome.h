#pragma once

// The home and XDG folders pointed into an empty temporary folder for the
// life of the object, from before Qt starts, so that nothing Qt or the
// program might write reaches the learner's own, and a test can tell whether
// anything was written at all.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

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
