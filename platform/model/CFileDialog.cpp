#include "platform/framework/CFileDialog.h"

#include <filesystem>
#include <system_error>

#include "platform/framework/CWnd.h"
#include "platform/model/ModalRun.h"
#include "platform/model/Window.h"

namespace {

// The default extension belongs only to a name that has none and does not
// name a file as it is: a file the learner picked is opened as it exists.
std::string WithDefaultExtension(std::string path, const std::string& extension)
{
    std::string ext = extension;
    if (!ext.empty() && ext.front() == '.')
        ext.erase(0, 1);
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::error_code unknown;
    if (!ext.empty() && !hasExtension && !std::filesystem::exists(path, unknown))
        path += "." + ext;
    return path;
}

}  // namespace

INT_PTR CFileDialog::DoModal()
{
    platform::Window* parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    platform::Window* owner = platform::ModalOwner(parent);
    const std::optional<std::string> chosen = platform::RunFileDialog(owner, m_request);
    if (!chosen || chosen->empty()) {
        m_pathName.Empty();
        return IDCANCEL;
    }
    m_pathName = WithDefaultExtension(*chosen, m_request.defaultExtension);
    return IDOK;
}
