// Unreadable paths that only POSIX systems have: FIFOs, devices, symbolic
// links, file permissions and /proc.
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/database/UnreadableTest.h"

namespace {

// Root reads any file, so the no-permission case gives up root's rights first.
bool DropRootRights()
{
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

INSTANTIATE_TEST_SUITE_P(
    PosixKinds, Unreadable,
    ::testing::Values(
        UnreadableCase{"Fifo",
                       [](const auto& dir) {
                           const std::string path = (dir / "fifo").string();
                           ::mkfifo(path.c_str(), 0600);
                           return path;
                       }},
        UnreadableCase{"Device", [](const auto&) { return std::string("/dev/zero"); }},
        UnreadableCase{"SymlinkLoop",
                       [](const auto& dir) {
                           std::filesystem::create_symlink(dir / "loop-b.txt", dir / "loop-a.txt");
                           std::filesystem::create_symlink(dir / "loop-a.txt", dir / "loop-b.txt");
                           return (dir / "loop-a.txt").string();
                       }},
        // Opening with the right to create would create the link's target.
        UnreadableCase{"DanglingSymlink",
                       [](const auto& dir) {
                           std::filesystem::create_symlink(dir / "target.txt", dir / "link.txt");
                           return (dir / "link.txt").string();
                       }},
        UnreadableCase{"NoPermission",
                       [](const auto& dir) {
                           const std::string path = (dir / "locked.txt").string();
                           std::ofstream(path) << DatabaseTest::Introduction() << DatabaseTest::Pairs(5);
                           std::filesystem::permissions(path, std::filesystem::perms::none);
                           // Others may pass through the folder, so only the file's own rights refuse.
                           std::filesystem::permissions(dir, std::filesystem::perms::others_exec,
                                                        std::filesystem::perm_options::add);
                           return path;
                       },
                       DropRootRights}),
    CaseName);

// Reading /proc/self/mem from its start fails at once: a regular file whose
// first read is an error reads as an empty file.
TEST(ReadError, EndsTheFile)
{
    UnreadableOutcome outcome{};
    ASSERT_TRUE(RunGuarded(
        [](UnreadableOutcome& result) {
            DatabasePath = "/proc/self/mem";
            ReadEverything(result);
        },
        outcome));
    EXPECT_EQ(outcome.draw, DrawResult::TooFewPairs);
    EXPECT_STREQ(outcome.title, "");
    EXPECT_STREQ(outcome.pair.word, "");
    EXPECT_STREQ(outcome.pair.meaning, "");
}

} // namespace
