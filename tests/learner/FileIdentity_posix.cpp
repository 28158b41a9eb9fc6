/*
 * Returns lstat's inode, so a link is identified itself; 0 on failure.
 */
#include "tests/learner/FileIdentity.h"

#include <sys/stat.h>

std::uintmax_t FileIdentity(const std::filesystem::path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_ino) : 0;
}
