#pragma once

// Paths that name no readable database file. Every read of such a path must
// give nothing, promptly, and create no file. unreadable_test.cpp holds the
// test and the cases common to every system; unreadable_posix_test.cpp and
// unreadable_win_test.cpp add each system's own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "tests/database/DatabaseTest.h"

// What the read operations returned, as seen inside the watchdog.
struct UnreadableOutcome {
    bool notSetUp;
    DrawResult draw;
    int32_t indices[5];
    char title[255];
    char line[255];
    WordPair pair;
    WordPair lastPair;
};

// Calls every read operation on the current database.
void ReadEverything(UnreadableOutcome& outcome);

// Runs body so that a read that blocks or never ends fails the test instead of
// hanging the run.
::testing::AssertionResult RunGuarded(const std::function<void(UnreadableOutcome&)>& body,
                                      UnreadableOutcome& outcome);

// A path made for a case, and whatever must live while it is read (such as
// the server end of a pipe).
struct PreparedPath {
    PreparedPath(std::string p, std::shared_ptr<void> k = nullptr) : path(std::move(p)), keep(std::move(k)) {}
    std::string path;
    std::shared_ptr<void> keep;
};

struct UnreadableCase {
    const char* name;
    // Prepares the case in the test's directory and returns the database path.
    std::function<PreparedPath(const std::filesystem::path& directory)> prepare;
    // Runs inside the watchdog before the reads; false when the case cannot be
    // set up here (root that cannot give up its rights), which fails it.
    std::function<bool()> enter = nullptr;
};

inline void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<UnreadableCase>& info)
{
    return info.param.name;
}

class Unreadable : public DatabaseTest, public ::testing::WithParamInterface<UnreadableCase> {};
