#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/database/UnreadableTest.h"
#include "tests/support/RunWithWatchdog.h"

namespace {

// Long enough for any machine, short enough that a hang ends the run.
constexpr unsigned kWatchdogSeconds = 10;

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace

void ReadEverything(UnreadableOutcome& outcome)
{
    for (int32_t& index : outcome.indices)
        index = -7;
    outcome.draw = DrawPairIndices(outcome.indices[0], outcome.indices[1], outcome.indices[2],
                                   outcome.indices[3], outcome.indices[4]);
    std::strcpy(outcome.title, ReadDatabaseTitle());
    std::strcpy(outcome.line, ReadDatabaseLine(3));
    // The negative index first, while the buffers still hold the earlier pair.
    ReadPair(-1, outcome.lastPair);
    ReadPair(0, outcome.pair);
}

::testing::AssertionResult RunGuarded(const std::function<void(UnreadableOutcome&)>& body,
                                      UnreadableOutcome& outcome)
{
    return RunWithWatchdog(kWatchdogSeconds, body, outcome);
}

TEST_P(Unreadable, ReadsAsNothingWithoutBlockingOrCreatingAFile)
{
    const std::string earlier = WriteFile(Introduction() + Pairs(5), "earlier.txt");
    const PreparedPath prepared = GetParam().prepare(Directory());
    const std::string& path = prepared.path;
    const auto entriesBefore = std::distance(std::filesystem::directory_iterator(Directory()), {});
    const bool existedBefore = Exists(path);

    UnreadableOutcome outcome{};
    ASSERT_TRUE(RunGuarded(
        [&](UnreadableOutcome& result) {
            // Leave texts in every buffer first, so that a stale one would show.
            DatabasePath = earlier;
            ReadDatabaseLine(1);
            ReadPair(0, result.pair);
            DatabasePath = path;
            if (GetParam().enter && !GetParam().enter()) {
                result.notSetUp = true;
                return;
            }
            ReadEverything(result);
        },
        outcome));
    ASSERT_FALSE(outcome.notSetUp) << "this case cannot be set up here: its entering step failed";

    EXPECT_EQ(outcome.draw, DrawResult::Unreadable);
    for (int32_t index : outcome.indices)
        EXPECT_EQ(index, -7);
    EXPECT_STREQ(outcome.title, "");
    EXPECT_STREQ(outcome.line, "");
    EXPECT_STREQ(outcome.pair.word, "");
    EXPECT_STREQ(outcome.pair.meaning, "");
    EXPECT_STREQ(outcome.lastPair.word, "");
    EXPECT_STREQ(outcome.lastPair.meaning, "");

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Directory()), {}), entriesBefore);
    EXPECT_EQ(Exists(path), existedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Unreadable,
    ::testing::Values(
        UnreadableCase{"EmptyPath", [](const auto&) { return std::string(); }},
        UnreadableCase{"MissingFile", [](const auto& dir) { return (dir / "missing.txt").string(); }},
        UnreadableCase{"MissingFolder", [](const auto& dir) { return (dir / "missing" / "database.txt").string(); }},
        UnreadableCase{"Directory",
                       [](const auto& dir) {
                           std::filesystem::create_directory(dir / "folder");
                           return (dir / "folder").string();
                       }},
        UnreadableCase{"DirectoryWithFinalSeparator",
                       [](const auto& dir) {
                           std::filesystem::create_directory(dir / "folder");
                           return (dir / "folder" / "").string();
                       }}),
    CaseName);
