#include "tests/learner/FileIdentity.h"

#include <windows.h>

std::uintmax_t FileIdentity(const std::filesystem::path& path)
{
    // No access asked and every sharing allowed: the program's own reads
    // and the learner's edits go on as if nobody looked.
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION information = {};
    const BOOL known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? (static_cast<std::uintmax_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}
