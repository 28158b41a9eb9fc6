// Hostile paths that only POSIX systems have: a FIFO, a device, symbolic
// links and file permissions.
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/soak/BadInputsTest.h"

namespace {

namespace fs = std::filesystem;

// Root reads any file, so the no-permission case gives up root's rights first.
bool DropRootRights()
{
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

const BadInput kPosixBadInputs[] = {
    {"Fifo",
     [] {
         ::mkfifo("fifo.txt", 0600);
         return (fs::current_path() / "fifo.txt").string();
     },
     DrawResult::Unreadable, [] { return ""; }},
    {"DevZero", [] { return std::string("/dev/zero"); }, DrawResult::Unreadable, [] { return ""; }},
    {"SymlinkLoop",
     [] {
         fs::create_symlink("loop-b.txt", "loop-a.txt");
         fs::create_symlink("loop-a.txt", "loop-b.txt");
         return (fs::current_path() / "loop-a.txt").string();
     },
     DrawResult::Unreadable, [] { return ""; }},
    {"SymlinkToAMissingFile",
     [] {
         fs::create_symlink("missing.txt", "dangling.txt");
         return (fs::current_path() / "dangling.txt").string();
     },
     DrawResult::Unreadable, [] { return ""; }},
    {"NoReadPermission",
     [] {
         const std::string path = Write("locked.txt", Introduction("\n") + Pairs(5, "\n"));
         fs::permissions(path, fs::perms::none);
         // Others may pass through the folder, so only the file's own rights refuse.
         fs::permissions(fs::current_path(), fs::perms::others_exec, fs::perm_options::add);
         return path;
     },
     DrawResult::Unreadable, [] { return ""; }, DropRootRights},
};

INSTANTIATE_TEST_SUITE_P(PosixCases, BadInputs, ::testing::ValuesIn(kPosixBadInputs), CaseName);

} // namespace
