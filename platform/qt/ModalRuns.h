#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class QDialog;
class QEventLoop;

namespace platform {

class Window;

// The loops that the model's modal dialogs, the desktop's own dialogs and
// the message loop run in, and the modal windows they keep in front.
class ModalRuns : public QObject {
public:
    ModalRuns() = default;
    ModalRuns(const ModalRuns&) = delete;
    ModalRuns& operator=(const ModalRuns&) = delete;

    void RunModalLoop(Window& dialog);
    void EndModalLoop(Window& dialog);
    void RunMessageLoop();
    // Runs one of the desktop's own dialogs until it finishes.
    void RunUntilFinished(QDialog& dialog);
    // The window was activated while a modal run has it disabled: the modal
    // window is brought back instead. False when the window may be active.
    bool ReturnToModalWindow(const Window& activated);
    // The window is being destroyed: its modal run ends, and the message
    // loop ends with the last window.
    void WindowDestroyed(const Window& window);

private:
    std::map<const Window*, QEventLoop*> m_modalLoops;
    // The windows of the modal runs under way, the newest last: dialogs of
    // the model and the desktop's own message boxes and file dialogs.
    std::vector<QPointer<QWidget>> m_modalWindows;
    QEventLoop* m_messageLoop = nullptr;
};

}  // namespace platform
