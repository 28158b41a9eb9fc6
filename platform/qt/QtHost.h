#pragma once

// The desktop host: every window of the model gets a Qt Widgets peer, every
// change of the model is mirrored on it, and the learner's clicks, keys,
// menu choices and the window manager's requests go back into the model's
// input paths. The model decides all behaviour; Qt only shows and reports.
// QtHost makes and drops the peers and answers for the screen (QtHost.cpp),
// mirrors the model's changes (QtHostMirroring.cpp) and routes keys, clicks
// and the window manager's reports (QtHostInput.cpp); it owns one object per
// other job: FramePlacer places and fits the frames, FocusMirror mirrors the
// focus and the activation, ModalRuns runs the loops, and DesktopDialogs
// shows the desktop's own message box and Open dialog.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/model/Host.h"
#include "platform/qt/DesktopDialogs.h"
#include "platform/qt/FocusMirror.h"
#include "platform/qt/FramePlacer.h"
#include "platform/qt/ModalRuns.h"
#include "platform/qt/PaletteKeeper.h"

class QKeyEvent;
class QPainter;
class QPoint;

namespace platform {

class ClientArea;
class DialogFrame;

class QtHost : public QObject, public Host {
public:
    // Needs the QApplication to exist. Windows live as long as the model
    // keeps them, so Qt must not end the application when the last one hides.
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The Open dialog shown: ours, or the desktop's own file chooser where
    // the session bus offers one. The program takes the desktop's; tests
    // keep ours, whatever desktop they run on.
    using OpenDialog = DesktopDialogs::OpenDialog;
    void UseOpenDialog(OpenDialog choice) { m_desktopDialogs.UseOpenDialog(choice); }

    void WindowCreated(Window& window) override;
    void WindowDestroyed(Window& window) override;
    void WindowChanged(Window& window, Change change) override;
    void RunModalLoop(Window& dialog) override;
    void EndModalLoop(Window& dialog) override;
    void RunMessageLoop() override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(Window* owner, const FileDialogRequest& request) override;
    BaseUnits DialogBaseUnits(const FontSpec& font) override;
    int SystemMetric(int index) override;
    RECT WorkArea() override;
    void DrawIcon(Window& window, int x, int y, HICON icon) override;
    void Beep() override;

    // The widget that shows a window of the model (a dialog's DialogFrame),
    // or nullptr.
    static QWidget* PeerOf(const Window& window);
    // The frame that shows a dialog of the model, or nullptr for a control.
    static DialogFrame* FrameOf(const Window& dialog);
    // The window of the model that a peer widget (or a dialog's client area)
    // shows, or nullptr once the window is gone.
    Window* ModelOf(const QObject* peer) const;
    // The top-level windows not yet destroyed.
    static std::vector<Window*> LiveTopLevelWindows();

    struct DialogFontInfo {
        QFont font;
        BaseUnits units;
    };
    // The font that shows a dialog in the given font, and its base units.
    const DialogFontInfo& FontFor(const FontSpec& spec);

protected:
    // A dialog's client area has just been painted.
    virtual void DialogPainted(Window& dialog);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ClientArea;
    friend class DialogFrame;

    using FontKey = std::tuple<std::string, int, int, bool>;

    // Reports from the peers.
    void CloseBoxPressed(DialogFrame& frame);
    void FrameStateChanged(DialogFrame& frame);
    void FrameActivated(DialogFrame& frame);
    void FrameGeometryChanged(DialogFrame& frame);
    void PaintClient(ClientArea& client, QPainter& painter);
    void OpenSystemMenu(ClientArea& client, const QPoint& globalPosition, QWidget* under);
    void MenuBarChosen(DialogFrame& frame, UINT command);
    void FilesDropped(DialogFrame& frame, const QStringList& paths);
    bool RouteKey(Window& window, QKeyEvent& event);

    QWidget* CreateControl(Window& control, ClientArea& client);
    QWidget* CreateButton(Window& control, ClientArea& client);
    // Names a control for assistive technology where its text does not:
    // pictures, and controls inside a group box.
    void DescribeControl(const Window& control);
    void Remember(const QObject& peer, Window& window);
    // Drops the peers of the window and its children from the model.
    void Forget(Window& window);

    void MirrorText(Window& window);
    void MirrorVisible(Window& window);
    void MirrorEnabled(Window& window);
    void MirrorCheck(Window& window);
    void MirrorStyle(Window& window);
    void MirrorGeometry(Window& window);
    void MirrorIcon(Window& window);
    void MirrorMenuBar(Window& window);
    void MirrorMinimized(Window& window);

    static bool IsImageStatic(const Window& control);

    PaletteKeeper m_paletteKeeper;
    ModalRuns m_modalRuns;
    FocusMirror m_focusMirror{*this, m_modalRuns};
    FramePlacer m_framePlacer{*this};
    DesktopDialogs m_desktopDialogs{m_modalRuns};
    QHash<const QObject*, Window*> m_models;
    std::map<FontKey, DialogFontInfo> m_fonts;
    // Set while a dialog's WM_PAINT runs, so that DrawIcon can paint.
    QPainter* m_painter = nullptr;
    const Window* m_paintedDialog = nullptr;
};

}  // namespace platform
