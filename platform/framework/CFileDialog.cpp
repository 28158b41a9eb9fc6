/*
 * Turns the constructor's arguments into the request handed to the desktop's file dialog. Null
 * texts become empty ones, and the filter text is split into name and pattern pairs.
 */
#include "platform/framework/CFileDialog.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_pParentWnd(parent)
{
    m_request.openDialog = openFileDialog != FALSE;
    m_request.defaultExtension = defaultExtension ? defaultExtension : "";
    m_request.fileName = fileName ? fileName : "";
    m_request.flags = flags;
    m_request.filterSpec = filter ? filter : "";
    m_request.filters = ParseFilter(m_request.filterSpec);
}

std::vector<platform::FileFilter> CFileDialog::ParseFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string part;
    // Text after the last bar is never added as a part.
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    std::vector<platform::FileFilter> filters;
    // Parts are read two at a time, so "Text (*.txt)|*.txt||" splits into "Text (*.txt)", "*.txt"
    // and "", giving one filter; a name with no pattern after it is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;  // The second bar of "||" ends the list.
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}
