#pragma once

// What tells one file from another that took its name: the inode on POSIX,
// the file index on Windows. One implementation per system:
// FileIdentity_posix.cpp and FileIdentity_win.cpp.

#include <cstdint>
#include <filesystem>

// 0 when the entry cannot be asked.
std::uintmax_t FileIdentity(const std::filesystem::path& path);
