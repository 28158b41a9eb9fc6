#include "platform/qt/ModalRuns.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <chrono>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// How long a window manager that honours a request for activation takes to
// act on it: KWin took 7 to 15 ms, X11 window managers less.
constexpr std::chrono::milliseconds kActivationGrace{500};

// Qt 6.4's Wayland client asks for an activation in the name of the window
// that has the keyboard, and crashes when that window has already lost its
// native window: a menu that has just closed, when its command opened a
// modal box.
bool MayRequestActivation()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    return !focus || focus->handle();
}

}  // namespace

void ModalRuns::RunModalLoop(Window& dialog)
{
    if (dialog.Run().ended)
        return;
    QEventLoop loop;
    m_modalLoops[&dialog] = &loop;
    m_modalWindows.push_back(QtHost::FrameOf(dialog));
    loop.exec();
    m_modalWindows.pop_back();
    m_modalLoops.erase(&dialog);
}

void ModalRuns::EndModalLoop(Window& dialog)
{
    if (auto loop = m_modalLoops.find(&dialog); loop != m_modalLoops.end())
        loop->second->exit();
}

void ModalRuns::RunMessageLoop()
{
    if (QtHost::LiveTopLevelWindows().empty())
        return;
    QEventLoop loop;
    QScopedValueRollback<QEventLoop*> running(m_messageLoop, &loop);
    loop.exec();
}

// Runs a Qt dialog until it finishes, blocking nothing but what the model
// has disabled: the owner is disabled in the model, other windows stay usable.
void ModalRuns::RunUntilFinished(QDialog& dialog)
{
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::NonModal);
    m_modalWindows.push_back(&dialog);
    dialog.show();
    if (dialog.isVisible())
        loop.exec();
    m_modalWindows.pop_back();
}

bool ModalRuns::ReturnToModalWindow(const Window& activated)
{
    if (activated.IsEnabled())
        return false;
    // A window that a modal run disabled cannot be the active one: the
    // newest modal window comes back to the front and keeps the keyboard.
    for (auto modal = m_modalWindows.rbegin(); modal != m_modalWindows.rend(); ++modal) {
        if (!*modal || !(*modal)->isVisible())
            continue;
        QMetaObject::invokeMethod(
            this,
            [window = *modal, owner = QPointer<QWidget>(QtHost::PeerOf(activated))] {
                if (!window || !window->isVisible() || window->isActiveWindow())
                    return;
                window->raise();
                if (MayRequestActivation())
                    window->activateWindow();
                // Some compositors (sway) only flag the window as wanting
                // attention and leave it under its owner, which takes no
                // input: the learner would see a dead window and no box. If
                // the owner still has the activation a little later, the box
                // is shown afresh, which every window manager puts on top
                // and activates.
                QTimer::singleShot(kActivationGrace, window, [window, owner] {
                    if (window && window->isVisible() && !window->isActiveWindow() && owner &&
                        owner->isActiveWindow()) {
                        window->hide();
                        window->show();
                    }
                });
            },
            Qt::QueuedConnection);
        return true;
    }
    return false;
}

void ModalRuns::WindowDestroyed(const Window& window)
{
    if (auto loop = m_modalLoops.find(&window); loop != m_modalLoops.end()) {
        loop->second->exit();
        m_modalLoops.erase(loop);
    }
    if (m_messageLoop) {
        const std::vector<Window*> left = QtHost::LiveTopLevelWindows();
        if (left.empty() || (left.size() == 1 && left.front() == &window))
            m_messageLoop->quit();
    }
}

}  // namespace platform
