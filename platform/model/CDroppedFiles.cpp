/*
 * Reads paths from a drop that the object points to but does not own; with no drop the count is
 * zero and every index is out of range.
 */
#include "platform/framework/CDroppedFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/model/DialogManager.h"

// The sender of the drop keeps its paths.
CDroppedFiles::~CDroppedFiles() = default;

UINT CDroppedFiles::GetCount() const
{
    return m_drop ? static_cast<UINT>(m_drop->paths.size()) : 0;
}

CString CDroppedFiles::GetPath(UINT index) const
{
    return index < GetCount() ? CString(m_drop->paths[index]) : CString();
}

BOOL CDroppedFiles::IsFolder(UINT index) const
{
    // The error-code overload keeps a path that cannot be inspected from throwing; such a path
    // counts as not a folder.
    std::error_code error;
    return index < GetCount() && std::filesystem::is_directory(std::filesystem::u8path(m_drop->paths[index]), error);
}
