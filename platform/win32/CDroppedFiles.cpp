#include "platform/framework/CDroppedFiles.h"

#include <string>

#include "text/ShownText.h"

namespace {

// The dropped item's path as the system holds it, in UTF-16.
std::wstring WidePath(HDROP drop, UINT index)
{
    const UINT length = DragQueryFileW(drop, index, nullptr, 0);
    if (length == 0)
        return {};
    std::wstring path(length + 1, L'\0');
    path.resize(DragQueryFileW(drop, index, path.data(), length + 1));
    return path;
}

}  // namespace

CDroppedFiles::~CDroppedFiles()
{
    if (m_drop)
        DragFinish(m_drop);
}

UINT CDroppedFiles::GetCount() const
{
    return m_drop ? DragQueryFileW(m_drop, 0xFFFFFFFF, nullptr, 0) : 0;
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
