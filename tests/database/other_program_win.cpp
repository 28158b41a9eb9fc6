// Another program that changes a database file while the tests hold it open,
// the way editors and file managers do. It opens files for writing with
// FILE_SHARE_READ, as most writers do, so it succeeds only if the reader lets
// others write.
//
//   other_program append  PATH SOURCE   adds SOURCE's bytes at the end of PATH
//   other_program rewrite PATH SOURCE   truncates PATH and writes SOURCE's bytes
//   other_program rename  PATH NEW      renames PATH to NEW
//   other_program delete  PATH          deletes PATH
//
// Exits with 0 on success, or with the system's error code.
#include <cstring>
#include <vector>

#include <windows.h>

namespace {

bool ReadAll(const char* path, std::vector<char>& bytes)
{
    const HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char block[4096];
    DWORD count = 0;
    bool ok = true;
    while ((ok = ::ReadFile(file, block, sizeof block, &count, nullptr) != 0) && count > 0)
        bytes.insert(bytes.end(), block, block + count);
    ::CloseHandle(file);
    return ok;
}

bool Write(const char* path, DWORD disposition, const char* source)
{
    std::vector<char> bytes;
    if (!ReadAll(source, bytes))
        return false;
    const HANDLE file = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = ::SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
                    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                    written == bytes.size();
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::SetLastError(error);
    return ok;
}

struct Action {
    const char* name;
    bool (*run)(const char* path, const char* other);
    bool takesOther;
};

const Action kActions[] = {
    {"append", [](const char* path, const char* source) { return Write(path, OPEN_EXISTING, source); }, true},
    {"rewrite", [](const char* path, const char* source) { return Write(path, TRUNCATE_EXISTING, source); }, true},
    {"rename", [](const char* path, const char* name) { return ::MoveFileExA(path, name, 0) != 0; }, true},
    {"delete", [](const char* path, const char*) { return ::DeleteFileA(path) != 0; }, false},
};

} // namespace

int main(int argc, char** argv)
{
    for (const Action& action : kActions) {
        if (argc != (action.takesOther ? 4 : 3) || std::strcmp(argv[1], action.name) != 0)
            continue;
        if (action.run(argv[2], action.takesOther ? argv[3] : nullptr))
            return 0;
        const DWORD error = ::GetLastError();
        return error != 0 ? static_cast<int>(error) : 1;
    }
    return ERROR_BAD_ARGUMENTS;
}
