// Windows implementation of DatabaseFile, over the wide file functions.
#include "database/DatabaseFile.h"

#include <algorithm>

#include <windows.h>

#include "text/ShownText.h"

namespace {

HANDLE AsHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// True for a file on a disk, which reading cannot block: not a directory,
// a pipe, or a character device such as NUL or CON.
bool IsDiskFile(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return false;
    // Only the basic information: GetFileInformationByHandle gathers volume
    // and link data as well, and under Wine costs many times the open itself.
    FILE_BASIC_INFO information{};
    return ::GetFileInformationByHandleEx(file, FileBasicInfo, &information, sizeof information) != 0 &&
           (information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

DatabaseFile::DatabaseFile(const std::string& path)
{
    if (path.empty())
        return;
    // Full sharing lets other programs write, rename and delete the file
    // while it is open. OPEN_EXISTING never creates one, and without
    // FILE_FLAG_BACKUP_SEMANTICS a directory does not open at all. Opening a
    // pipe connects at once or fails, never waits; the anonymous security
    // level keeps a pipe's server from acting in our name.
    // The path's bytes name characters by the rule for shown texts: UTF-8
    // when they are valid UTF-8 (any script), else the ANSI code page.
    const std::u16string name = text::ShownText(path);
    // Without the "\\?\" prefix, Windows refuses a path this long in the
    // wide calls too; Wine does not, so the limit is kept here.
    if (name.size() >= MAX_PATH)
        return;
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(name.c_str()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (!IsDiskFile(file)) {
        ::CloseHandle(file);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
}

DatabaseFile::~DatabaseFile()
{
    if (IsOpen())
        ::CloseHandle(AsHandle(m_handle));
}

std::size_t DatabaseFile::Read(char* buffer, std::size_t size)
{
    if (!IsOpen())
        return 0;
    // One ReadFile takes a 32-bit count; a shorter read is an ordinary answer.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD count = 0;
    if (!::ReadFile(AsHandle(m_handle), buffer, wanted, &count, nullptr))
        return 0;
    return count;
}
