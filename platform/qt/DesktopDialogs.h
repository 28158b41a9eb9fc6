#pragma once

#include <optional>
#include <string>

#include "platform/model/Host.h"

namespace platform {

class ModalRuns;
class Window;

// The desktop's own dialogs: the message box and the Open dialog, each run
// in a modal run of its own.
class DesktopDialogs {
public:
    explicit DesktopDialogs(ModalRuns& modalRuns);

    int ShowMessageBox(const MessageBoxRequest& request);
    std::optional<std::string> ShowFileDialog(Window* owner, const FileDialogRequest& request);

private:
    ModalRuns& m_modalRuns;
};

}  // namespace platform
