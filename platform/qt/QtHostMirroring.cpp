#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/ElidedText.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/MenuMirror.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// An edit's border as the desktop the model stands for draws it: a sunken
// two-pixel edge for WS_EX_CLIENTEDGE, a plain line for WS_BORDER. These are
// drawn by Qt itself in whole lines at every scale; the styles' own panels
// vanish at some scales (1.5), and a read-only edit shows the dialog's
// background, so without its border it could not be seen.
int EditFrameStyle(const Window& edit)
{
    if (edit.ExStyle() & WS_EX_CLIENTEDGE)
        return QFrame::WinPanel | QFrame::Sunken;
    if (edit.Style() & WS_BORDER)
        return QFrame::Box | QFrame::Plain;
    return QFrame::NoFrame;
}

QRect ToQRect(const RECT& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

void QtHost::WindowChanged(Window& window, Change change)
{
    if (!PeerOf(window) || !m_models.contains(PeerOf(window)))
        return;
    switch (change) {
    case Change::Text:
        MirrorText(window);
        break;
    case Change::Visible:
        MirrorVisible(window);
        break;
    case Change::Enabled:
        MirrorEnabled(window);
        break;
    case Change::Check:
        MirrorCheck(window);
        break;
    case Change::Focus:
        m_focusMirror.MirrorFocus(window.TopLevel());
        break;
    case Change::Style:
        MirrorStyle(window);
        MirrorText(window);
        break;
    case Change::Geometry:
        MirrorGeometry(window);
        break;
    case Change::MenuBar:
        MirrorMenuBar(window);
        break;
    case Change::SystemMenu:
        break;  // Built afresh each time it opens.
    case Change::Icon:
        MirrorIcon(window);
        break;
    case Change::Minimized:
        MirrorMinimized(window);
        break;
    }
}

void QtHost::MirrorText(Window& window)
{
    QWidget* peer = PeerOf(window);
    const QString text = InReadingOrder(window.Text());
    if (window.Class() == WindowClass::Dialog) {
        peer->setWindowTitle(LiteralWindowTitle(text));
    } else if (auto* box = dynamic_cast<GroupBox*>(peer)) {
        box->SetTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(peer)) {
        const bool literal = window.Style() & BS_NOPREFIX;
        if (window.ShowsWholeText())
            button->setText(WithLiteralAmpersands(ElideToFit(*button, literal ? text : WithoutMnemonic(text))));
        else
            button->setText(literal ? WithLiteralAmpersands(text) : text);
        // Keep the underlined letter but not Qt's own Alt shortcut: the
        // model handles mnemonics.
        button->setShortcut(QKeySequence());
    } else if (auto* label = qobject_cast<QLabel*>(peer)) {
        if (!IsImageStatic(window)) {
            const QString shown = (window.Style() & SS_NOPREFIX) ? text : WithoutMnemonic(text);
            label->setText(window.ShowsWholeText() ? ElideToFit(*label, shown) : shown);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(peer)) {
        edit->setPlainText(EditText(text));
    } else if (auto* line = qobject_cast<QLineEdit*>(peer)) {
        line->setText(text);
    }
}

void QtHost::MirrorVisible(Window& window)
{
    QWidget* peer = PeerOf(window);
    DialogFrame* frame = FrameOf(window);
    if (!frame) {
        peer->setVisible(window.IsVisibleFlag());
        return;
    }
    if (!window.IsVisibleFlag()) {
        frame->hide();
        return;
    }
    const bool firstShow = !frame->IsPlaced();
    if (firstShow) {
        m_framePlacer.PlaceFrame(*frame, window);
        frame->MarkPlaced();
    }
    if (window.IsMinimized())
        frame->showMinimized();
    else
        frame->show();
    // No request for activation: the window manager activates a window it
    // maps, and a request that no input event backs only flags the window
    // as wanting attention on Wayland compositors and some X11 desktops.
    if (QWindow* shown = frame->windowHandle(); shown && firstShow) {
        // A window moved to another screen is fitted to that one.
        connect(shown, &QWindow::screenChanged, this, [this, frame = QPointer<DialogFrame>(frame)] {
            if (frame)
                m_framePlacer.FitOnScreenLater(*frame);
        });
    }
    m_framePlacer.ReportGeometry(*frame);
    m_framePlacer.FitOnScreenLater(*frame);
    m_focusMirror.MirrorFocus(window);
}

void QtHost::MirrorEnabled(Window& window)
{
    if (DialogFrame* frame = FrameOf(window)) {
        // Only the dialog's own contents: Qt would also disable the windows it owns.
        frame->Client().setEnabled(window.IsEnabled());
        if (frame->MenuBar())
            frame->MenuBar()->setEnabled(window.IsEnabled());
        return;
    }
    PeerOf(window)->setEnabled(window.IsEnabled());
}

void QtHost::MirrorCheck(Window& window)
{
    if (auto* button = qobject_cast<QAbstractButton*>(PeerOf(window)); button && button->isCheckable())
        button->setChecked(window.Check() == BST_CHECKED);
}

void QtHost::MirrorStyle(Window& window)
{
    if (DialogFrame* frame = FrameOf(window)) {
        frame->setAcceptDrops(window.ExStyle() & WS_EX_ACCEPTFILES);
        return;
    }
    QWidget* peer = PeerOf(window);
    const DWORD style = window.Style();
    if (auto* button = qobject_cast<QPushButton*>(peer); button && !button->isCheckable()) {
        button->setDefault(window.IsDefaultPushButton());
        button->setAutoDefault(false);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(peer)) {
        const bool readOnly = style & ES_READONLY;
        edit->setReadOnly(readOnly);
        if (readOnly)
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFrameStyle(EditFrameStyle(window));
        edit->setLineWidth(1);
        // A read-only edit shows the dialog's background, as on the desktop
        // the model stands for, in whatever palette the desktop sets later.
        edit->viewport()->setBackgroundRole(readOnly ? QPalette::Window : QPalette::Base);
    } else if (auto* label = qobject_cast<QLabel*>(peer); label && !IsImageStatic(window)) {
        // A text shown whole on demand stays on one line, as the ellipsis needs.
        label->setWordWrap((style & SS_TYPEMASK) == SS_LEFT && !window.ShowsWholeText());
    } else if (auto* line = qobject_cast<QLineEdit*>(peer)) {
        line->setReadOnly(style & ES_READONLY);
        line->setFrame((style & WS_BORDER) || (window.ExStyle() & WS_EX_CLIENTEDGE));
    }
}

void QtHost::MirrorGeometry(Window& window)
{
    QWidget* peer = PeerOf(window);
    if (DialogFrame* frame = FrameOf(window)) {
        if (m_framePlacer.IsReportingGeometry())
            return;  // The change came from the frame itself.
        m_framePlacer.SizeFrame(*frame, window);
        const int menu = frame->MenuBarHeight(window.Rect().Width());
        m_framePlacer.MoveFrameInside(*frame, QPoint(window.Rect().left, window.Rect().top - menu));
        return;
    }
    QRect rect = ToQRect(window.Rect());
    // A picture static takes the size of its picture, wherever the template puts it.
    if (auto* label = qobject_cast<QLabel*>(peer); label && IsImageStatic(window) && !label->pixmap().isNull())
        rect.setSize(label->pixmap().deviceIndependentSize().toSize());
    peer->setGeometry(rect);
    if (window.ShowsWholeText())
        MirrorText(window);  // What fits depends on the width.
}

void QtHost::MirrorIcon(Window& window)
{
    DialogFrame* frame = FrameOf(window);
    if (!frame)
        return;
    // Window managers draw the icon at 16 to 32 pixels in title bars and
    // task bars. The larger sizes follow the window's first paint
    // (PaintClient): decoding them and sending them to the X server (about
    // 330 kB at 128 and 256 pixels) held that paint up by 1.5 ms.
    constexpr int kFirstShownSide = 32;
    HICON big = window.Icon(ICON_BIG);
    HICON small = window.Icon(ICON_SMALL);
    QIcon icon;
    if (!frame->IsPainted())
        icon = WindowIcon(big, small, kFirstShownSide);
    if (icon.isNull())
        icon = WindowIcon(big, small);
    frame->setWindowIcon(icon);
}

void QtHost::MirrorMenuBar(Window& window)
{
    DialogFrame* frame = FrameOf(window);
    if (!frame || !window.MenuBar())
        return;
    if (!frame->MenuBar()) {
        QMenuBar& bar = frame->AddMenuBar();
        connect(&bar, &QMenuBar::triggered, this, [this, frame](QAction* action) {
            MenuBarChosen(*frame, MenuMirror::CommandOf(*action));
        });
        MenuMirror::Fill(bar, *window.MenuBar());
        bar.setEnabled(window.IsEnabled());
        return;
    }
    MenuMirror::Sync(*frame->MenuBar(), *window.MenuBar());
}

void QtHost::MirrorMinimized(Window& window)
{
    DialogFrame* frame = FrameOf(window);
    if (!frame || !frame->isVisible() || frame->isMinimized() == window.IsMinimized())
        return;
    if (window.IsMinimized())
        frame->showMinimized();
    else
        frame->showNormal();
}


}  // namespace platform
