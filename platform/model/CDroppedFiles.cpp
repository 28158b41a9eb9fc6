#include "platform/framework/CDroppedFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/framework/CWnd.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Window.h"

void CWnd::DragAcceptFiles(BOOL accept)
{
    if (m_hWnd)
        m_hWnd->SetExStyle(accept ? (m_hWnd->ExStyle() | WS_EX_ACCEPTFILES) : (m_hWnd->ExStyle() & ~WS_EX_ACCEPTFILES));
}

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
    std::error_code error;
    return index < GetCount() && std::filesystem::is_directory(std::filesystem::u8path(m_drop->paths[index]), error);
}
