#pragma once

// Hostile database paths and bytes. bad_inputs_test.cpp holds the test and
// the cases of every system; bad_inputs_posix_test.cpp and
// bad_inputs_win_test.cpp add each system's own.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "database/Database.h"
#include "tests/soak/SoakFolder.h"

struct BadInput {
    const char* name;
    // Makes the case in the current folder and returns the database path.
    std::function<std::string()> prepare;
    DrawResult draw;
    // The title the window shows, when the case pins it down.
    std::function<std::string()> title;
    // Runs inside the watchdog before the reads; false when the case cannot
    // be set up here (root that cannot give up its rights), which fails it.
    std::function<bool()> enter = nullptr;
};

inline void PrintTo(const BadInput& input, std::ostream* os)
{
    *os << input.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<BadInput>& info)
{
    return info.param.name;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// The 19 introduction lines "Title", "intro 1" ... "intro 18", each ended by eol.
inline std::string Introduction(const std::string& eol)
{
    std::string text = "Title" + eol;
    for (int n = 1; n < 19; ++n)
        text += "intro " + std::to_string(n) + eol;
    return text;
}

// count pairs "w0", "m0", "w1", "m1", ..., each line ended by eol.
inline std::string Pairs(int count, const std::string& eol)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += "w" + std::to_string(k) + eol + "m" + std::to_string(k) + eol;
    return text;
}

// Writes bytes to name in the current folder and returns its full path.
inline std::string Write(const std::string& name, const std::string& bytes)
{
    SoakFolder::WriteFile(name, bytes);
    return (std::filesystem::current_path() / name).string();
}
