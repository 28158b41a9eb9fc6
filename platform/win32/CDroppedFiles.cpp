#include "platform/framework/CDroppedFiles.h"

#include <string>

#include "text/ShownText.h"

namespace {

// The shell's drop functions, from its library loaded at the first drop, not
// at start-up, where the shell library and all it loads in turn would delay
// the first window. Null where the system cannot provide them; a drop then
// holds no files.
struct DropFunctions {
    UINT(WINAPI* queryFile)(HDROP, UINT, LPWSTR, UINT) = nullptr;
    void(WINAPI* finish)(HDROP) = nullptr;
};

template <typename Function>
Function Find(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                   : nullptr;
}

const DropFunctions& Shell()
{
    static const DropFunctions functions = [] {
        const HMODULE library = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        DropFunctions found;
        found.queryFile = Find<decltype(found.queryFile)>(library, "DragQueryFileW");
        found.finish = Find<decltype(found.finish)>(library, "DragFinish");
        if (!found.queryFile || !found.finish)
            found = {};
        return found;
    }();
    return functions;
}

// The dropped item's path as the system holds it, in UTF-16.
std::wstring WidePath(HDROP drop, UINT index)
{
    const UINT length = Shell().queryFile(drop, index, nullptr, 0);
    if (length == 0)
        return {};
    std::wstring path(length + 1, L'\0');
    path.resize(Shell().queryFile(drop, index, path.data(), length + 1));
    return path;
}

}  // namespace

CDroppedFiles::~CDroppedFiles()
{
    if (m_drop && Shell().finish)
        Shell().finish(m_drop);
}

UINT CDroppedFiles::GetCount() const
{
    return m_drop && Shell().queryFile ? Shell().queryFile(m_drop, 0xFFFFFFFF, nullptr, 0) : 0;
}

CString CDroppedFiles::GetPath(UINT index) const
{
    if (index >= GetCount())
        return {};
    const std::wstring path = WidePath(m_drop, index);
    return text::Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(path.data()), path.size()));
}

BOOL CDroppedFiles::IsFolder(UINT index) const
{
    if (index >= GetCount())
        return FALSE;
    const DWORD attributes = GetFileAttributesW(WidePath(m_drop, index).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
