#pragma once

// Makes a new, empty folder named prefix-XXXXXX in the system's temporary
// folder and returns its path; only this process's user may enter it. Works
// alike on every system, since not all of them have mkdtemp.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

inline std::filesystem::path MakeTemporaryFolder(const std::string& prefix)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 generator(entropy());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory makes the folder only if no entry has that name yet,
    // so a folder it made is ours alone.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix + "-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[pick(generator)];
        const std::filesystem::path path = base / name;
        if (std::filesystem::create_directory(path)) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
            return path;
        }
    }
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
}
