#pragma once

// The Qt peer of a dialog: a top-level window holding an optional menu bar
// above the client area in which the controls sit. The client area keeps
// the size the dialog asks for; when the frame is smaller (the work area has
// no room for it), the client area scrolls inside the frame. The frame only reports
// what the window manager does to it (the close box, minimising, moving,
// activation, files dropped on it); the host decides through the model.

#include <QMargins>
#include <QWidget>

class QMenuBar;
class QScrollArea;
class QVBoxLayout;

namespace platform {

class ClientArea;
class QtHost;

class DialogFrame : public QWidget {
public:
    // An owned frame is a Qt child window of its owner's frame, which keeps
    // it above the owner.
    DialogFrame(QtHost& host, DialogFrame* owner, Qt::WindowFlags flags);

    ClientArea& Client() const { return *m_client; }
    // The client area's size as the dialog asks for it. The frame is sized
    // for it and the client area never gets smaller.
    void SetClientSize(const QSize& size);
    // The frame's size (without the window manager's decorations) that
    // shows the whole client area and the menu bar.
    QSize WholeSize() const;
    // How far the window manager's decorations reach beyond the frame; none
    // until the window manager has told, and none on a Wayland compositor
    // that draws its own.
    QMargins Decorations() const;
    // How wide a scroll bar of the client area is.
    int ScrollBarExtent() const;
    QMenuBar* MenuBar() const { return m_menuBar; }
    QMenuBar& AddMenuBar();
    // The height the menu bar takes at the frame's width; 0 without one.
    int MenuBarHeight(int width) const;

    // Placed on the screen once, when first shown.
    bool IsPlaced() const { return m_placed; }
    void MarkPlaced() { m_placed = true; }
    // The client area has been painted at least once.
    bool IsPainted() const { return m_painted; }
    void MarkPainted() { m_painted = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A drag of local files is taken while the window accepts files
    // (WS_EX_ACCEPTFILES, mirrored as acceptDrops); the drop goes to the model.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Scroll bars only in the direction that is short.
    void ShowScrollBarsWhereShort();

    QtHost& m_host;
    QVBoxLayout* m_layout = nullptr;
    QScrollArea* m_scroll = nullptr;
    ClientArea* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    bool m_placed = false;
    bool m_painted = false;
};

}  // namespace platform
