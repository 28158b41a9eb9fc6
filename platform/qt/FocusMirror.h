#pragma once

#include <QObject>
#include <QScopedValueRollback>

namespace platform {

class DialogFrame;
class ModalRuns;
class QtHost;
class Window;

// Keeps Qt's focus and the active window in step with the model's: the
// model's focus is shown on the peers, and a click, an activation or a move
// that Qt makes on its own goes back into the model.
class FocusMirror : public QObject {
public:
    FocusMirror(QtHost& host, ModalRuns& modalRuns);
    FocusMirror(const FocusMirror&) = delete;
    FocusMirror& operator=(const FocusMirror&) = delete;

    // While one lives, focus moves show as keyboard moves.
    class KeyboardInput {
    public:
        explicit KeyboardInput(FocusMirror& mirror) : m_rollback(mirror.m_keyboardInput, true) {}

    private:
        QScopedValueRollback<bool> m_rollback;
    };

    // Gives Qt's focus to the control that has the model's focus, or to the
    // frame itself when that control cannot hold Qt's focus.
    void MirrorFocus(Window& dialog);
    void MirrorFocusLater(DialogFrame& frame);
    // Qt gave its focus to the window's peer.
    void FocusArrived(Window& window, Qt::FocusReason reason);
    // The window manager activated the frame.
    void FrameActivated(DialogFrame& frame);

private:
    QtHost& m_host;
    ModalRuns& m_modalRuns;
    // Set while a key is being handled, so that focus moves show as keyboard moves.
    bool m_keyboardInput = false;
    bool m_mirroringFocus = false;
};

}  // namespace platform
