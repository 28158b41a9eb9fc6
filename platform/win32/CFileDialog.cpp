#include "platform/framework/CFileDialog.h"

#include <commdlg.h>

#include "platform/framework/CWnd.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/WindowText.h"
#include "text/ShownText.h"

namespace {

using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

// The common dialog library is loaded the first time the Open dialog is
// asked for, not at start-up: loading it is most of what the program's start
// costs beyond a bare dialog's. nullptr when the system cannot provide it.
FileDialogFunction LoadFileDialogFunction(bool openDialog)
{
    static const HMODULE library = LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return nullptr;
    const FARPROC function = GetProcAddress(library, openDialog ? "GetOpenFileNameW" : "GetSaveFileNameW");
    return reinterpret_cast<FileDialogFunction>(reinterpret_cast<void (*)()>(function));
}

}  // namespace

INT_PTR CFileDialog::DoModal()
{
    // The system's filter: each name and pattern ends with a NUL, the list with a second one.
    std::wstring filter = platform::win32::WideShownText(m_request.filterSpec);
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    std::wstring extension = platform::win32::WideShownText(m_request.defaultExtension);
    if (!extension.empty() && extension.front() == L'.')
        extension.erase(0, 1);
    // Names in any script: the program gets the path as UTF-8, which the
    // file access turns back into the same characters.
    wchar_t path[MAX_PATH] = {};
    const std::u16string fileName = text::ShownText(m_request.fileName);
    fileName.copy(reinterpret_cast<char16_t*>(path), MAX_PATH - 1);

    OPENFILENAMEW request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = platform::win32::ModalOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    request.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The system's dialog makes every folder the learner browses the
    // process's current one, and keeps the last; the program names its word
    // lists relative to the folder it started in, so the dialog must give
    // that folder back, as the other desktops' dialogs never take it.
    request.Flags = m_request.flags | OFN_NOCHANGEDIR;
    const FileDialogFunction showDialog = LoadFileDialogFunction(m_request.openDialog);
    if (!showDialog || !showDialog(&request)) {
        m_pathName.Empty();
        return IDCANCEL;
    }
    m_pathName = text::Utf8FromUtf16(reinterpret_cast<const char16_t*>(path));
    return IDOK;
}
