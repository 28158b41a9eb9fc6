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

    // The Open dialog shown: ours, or the desktop's own file chooser where
    // the session bus offers one.
    enum class OpenDialog { Ours, DesktopsWhereOffered };
    void UseOpenDialog(OpenDialog choice) { m_openDialog = choice; }

    int ShowMessageBox(const MessageBoxRequest& request);
    std::optional<std::string> ShowFileDialog(Window* owner, const FileDialogRequest& request);

private:
    ModalRuns& m_modalRuns;
    OpenDialog m_openDialog = OpenDialog::Ours;
};

}  // namespace platform
