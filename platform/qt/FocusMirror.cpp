/*
 * Keeps Qt's focus and the model's focus in step in both directions. MirrorFocus pushes the
 * model's focused control onto its peer. FocusArrived and FrameActivated carry Qt's own moves back
 * into the model. m_mirroringFocus stops FocusArrived from reacting to moves that MirrorFocus
 * itself makes. The Later variant is queued so that the current event finishes first, and it is
 * dropped if the frame is gone.
 */
#include "platform/qt/FocusMirror.h"

#include <QPointer>

#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/ModalRuns.h"
#include "platform/qt/QtHost.h"

namespace platform {

FocusMirror::FocusMirror(QtHost& host, ModalRuns& modalRuns) : m_host(host), m_modalRuns(modalRuns) {}

void FocusMirror::MirrorFocus(Window& dialog)
{
    DialogFrame* frame = QtHost::FrameOf(dialog);
    if (!frame)
        return;
    Window* focus = dialog.FocusedChild();
    QWidget* target = focus ? QtHost::PeerOf(*focus) : nullptr;
    // The frame takes the focus when the model's control has no peer, is not a model window, is
    // disabled or is hidden within the frame.
    if (!target || !m_host.ModelOf(target) || !target->isEnabled() || !target->isVisibleTo(frame))
        target = frame;
    // Nothing changes when Qt's focus widget is already the target and either holds the focus or
    // waits for the frame to be activated.
    if (frame->focusWidget() == target && (target->hasFocus() || !frame->isActiveWindow()))
        return;
    // The flag is back to false on return, so FocusArrived ignores this move.
    QScopedValueRollback<bool> mirroring(m_mirroringFocus, true);
    target->setFocus(m_keyboardInput ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void FocusMirror::MirrorFocusLater(DialogFrame& frame)
{
    QMetaObject::invokeMethod(
        this,
        [this, frame = QPointer<DialogFrame>(&frame)] {
            if (frame)
                if (Window* dialog = m_host.ModelOf(frame))
                    MirrorFocus(*dialog);
        },
        Qt::QueuedConnection);
}

void FocusMirror::FocusArrived(Window& window, Qt::FocusReason reason)
{
    if (m_mirroringFocus)
        return;
    // Only clicks change the model's focus; a click on the dialog itself, or on a window that
    // takes no input, changes nothing.
    if (reason == Qt::MouseFocusReason) {
        // A click gives the control the focus at once, an edit included.
        if (window.Class() != WindowClass::Dialog && AcceptsInput(window))
            SetFocus(&window);
        return;
    }
    // Qt moved its focus on its own (a control was hidden or disabled, or the
    // window was activated): show the model's focus again.
    Window& dialog = window.TopLevel();
    // A dialog without a focused child has the focus on itself.
    const Window* modelFocus = dialog.FocusedChild() ? dialog.FocusedChild() : &dialog;
    if (modelFocus != &window)
        if (DialogFrame* frame = QtHost::FrameOf(dialog))
            MirrorFocusLater(*frame);
}

void FocusMirror::FrameActivated(DialogFrame& frame)
{
    Window* dialog = m_host.ModelOf(&frame);
    // When ModalRuns sends the activation back to a modal window, the model's active window stays
    // as it is.
    if (!dialog || m_modalRuns.ReturnToModalWindow(*dialog))
        return;
    SetActiveWindow(dialog);
    MirrorFocusLater(frame);
}

}  // namespace platform
