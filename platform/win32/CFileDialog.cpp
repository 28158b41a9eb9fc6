#include "platform/framework/CFileDialog.h"

#include <commdlg.h>

#include "platform/framework/CWnd.h"
#include "platform/win32/ModalLoop.h"

INT_PTR CFileDialog::DoModal()
{
    // The system's filter: each name and pattern ends with a NUL, the list with a second one.
    std::string filter = m_request.filterSpec;
    for (char& c : filter)
        if (c == '|')
            c = '\0';
    std::string extension = m_request.defaultExtension;
    if (!extension.empty() && extension.front() == '.')
        extension.erase(0, 1);
    char path[MAX_PATH] = {};
    m_request.fileName.copy(path, sizeof path - 1);

    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = platform::win32::ModalOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    request.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    request.Flags = m_request.flags;
    const BOOL chosen = m_request.openDialog ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request);
    if (!chosen) {
        m_pathName.Empty();
        return IDCANCEL;
    }
    m_pathName = path;
    return IDOK;
}
