#include "platform/qt/QtHost.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

#include <cctype>
#include <optional>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/model/Menu.h"
#include "platform/qt/MenuMirror.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// The keys the dialog manager handles, as the model names them.
std::optional<Key> DialogKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_F1:
        return Key::F1;
    default:
        return std::nullopt;
    }
}

// Tab, Enter, Escape and F1 belong to the dialog even when it does nothing
// with them; Space and the arrows go on to an edit control that wants them.
bool DialogAlwaysTakes(Key key)
{
    return key == Key::Tab || key == Key::Enter || key == Key::Escape || key == Key::F1;
}

// The character a key types, for mnemonics: the letter or digit on the key
// itself (Alt changes the text on some desktops), else its Latin-1 text.
char KeyCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<char>('0' + (key - Qt::Key_0));
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F)
        return static_cast<char>(text[0].unicode());
    return 0;
}

bool HasMnemonic(Window& dialog, char letter)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& control : dialog.Children())
        if (control->IsVisibleFlag() && control->IsEnabled() && control->Mnemonic() == lower)
            return true;
    return false;
}

}  // namespace

bool QtHost::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (Window* window = ModelOf(watched))
            return RouteKey(*window, static_cast<QKeyEvent&>(*event));
        break;
    case QEvent::FocusIn:
        if (Window* window = ModelOf(watched))
            m_focusMirror.FocusArrived(*window, static_cast<QFocusEvent&>(*event).reason());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool QtHost::RouteKey(Window& window, QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    if (held & (Qt::ControlModifier | Qt::MetaModifier))
        return false;  // Copying from an edit and the desktop's own shortcuts.
    const bool alt = held & Qt::AltModifier;
    // A shortcut override only asks whether the key is ours, so that neither
    // Qt's shortcuts nor the menu bar take a key that the dialog will handle.
    const bool askingOnly = event.type() == QEvent::ShortcutOverride;

    if (const std::optional<Key> key = DialogKey(event.key()); key && !alt) {
        if (askingOnly) {
            if (!DialogAlwaysTakes(*key))
                return false;
            event.accept();
            return true;
        }
        Modifiers modifiers = Modifiers::None;
        if ((held & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab)
            modifiers = Modifiers::Shift;
        FocusMirror::KeyboardInput keyboard(m_focusMirror);
        const bool taken = PressKey(window, *key, modifiers);
        return taken || DialogAlwaysTakes(*key);
    }

    const char character = KeyCharacter(event);
    if (!character)
        return false;
    if (askingOnly) {
        if (!alt || !AcceptsInput(window.TopLevel()) || !HasMnemonic(window.TopLevel(), character))
            return false;  // Alt+letter with no control of ours goes to the menu bar.
        event.accept();
        return true;
    }
    FocusMirror::KeyboardInput keyboard(m_focusMirror);
    const KeyPlace place = (held & Qt::KeypadModifier) ? KeyPlace::Keypad : KeyPlace::Main;
    return PressCharacter(window, character, alt ? Modifiers::Alt : Modifiers::None, place);
}

void QtHost::CloseBoxPressed(DialogFrame& frame)
{
    Window* dialog = ModelOf(&frame);
    if (!dialog)
        return;
    // The window manager offers its own Close, Alt+F4 and often a close box
    // even on a window whose template has no system menu. Each ends such a
    // window as Escape does, since it cannot be refused on this desktop.
    if (!PressCloseBox(*dialog) && AcceptsInput(*dialog))
        SendMessage(*dialog, WM_CLOSE, 0, 0);
}

void QtHost::FrameStateChanged(DialogFrame& frame)
{
    Window* dialog = ModelOf(&frame);
    if (!dialog || !frame.isVisible() || frame.isMinimized() == dialog->IsMinimized())
        return;
    // The window manager minimised or restored the window: the model hears
    // it as the desktop's own system command, whatever state it is in.
    SendMessage(*dialog, WM_SYSCOMMAND, frame.isMinimized() ? SC_MINIMIZE : SC_RESTORE, 0);
    if ((dialog = ModelOf(&frame)))
        MirrorMinimized(*dialog);
}

void QtHost::FrameActivated(DialogFrame& frame)
{
    m_focusMirror.FrameActivated(frame);
}

void QtHost::FrameGeometryChanged(DialogFrame& frame)
{
    m_framePlacer.ReportGeometry(frame);
}

void QtHost::PaintClient(ClientArea& client, QPainter& painter)
{
    Window* dialog = ModelOf(&client);
    if (!dialog)
        return;
    {
        QScopedValueRollback<QPainter*> painting(m_painter, &painter);
        QScopedValueRollback<const Window*> painted(m_paintedDialog, dialog);
        SendMessage(*dialog, WM_PAINT, 0, 0);
    }
    dialog = ModelOf(&client);
    if (!dialog)
        return;
    if (DialogFrame* frame = FrameOf(*dialog); frame && !frame->IsPainted()) {
        frame->MarkPainted();
        // The icon's larger sizes, once the painted window is on the screen.
        QTimer::singleShot(0, frame, [this, frame] {
            if (Window* shown = ModelOf(frame); shown && (shown->Icon(ICON_BIG) || shown->Icon(ICON_SMALL)))
                MirrorIcon(*shown);
        });
    }
    DialogPainted(*dialog);
}

void QtHost::OpenSystemMenu(ClientArea& client, const QPoint& globalPosition, QWidget* under)
{
    Window* dialog = ModelOf(&client);
    if (!dialog || !dialog->SystemMenu() || !AcceptsInput(*dialog))
        return;
    // Only the dialog's background: a control under the pointer keeps the click.
    for (QWidget* w = under; w && w != &client; w = w->parentWidget())
        if (Window* control = ModelOf(w)) {
            if (!control->IsStaticLike())
                return;
            break;
        }
    QMenu menu;  // No parent: the dialog may be gone by the time the menu closes.
    MenuMirror::Fill(menu, *dialog->SystemMenu());
    const QAction* chosen = menu.exec(globalPosition);
    const UINT command = chosen ? MenuMirror::CommandOf(*chosen) : 0;
    if (command)
        if ((dialog = ModelOf(&client)))
            ChooseMenuItem(*dialog, command, WhichMenu::System);
}

void QtHost::FilesDropped(DialogFrame& frame, const QStringList& paths)
{
    Window* dialog = ModelOf(&frame);
    if (!dialog)
        return;
    DroppedPaths dropped;
    for (const QString& path : paths)
        dropped.paths.push_back(PathBytes(path));
    DropFiles(*dialog, dropped);
}

void QtHost::MenuBarChosen(DialogFrame& frame, UINT command)
{
    Window* dialog = ModelOf(&frame);
    if (!dialog)
        return;
    if (command)
        ChooseMenuItem(*dialog, command);
    // Qt toggles a checkable action by itself; the model's marks win.
    if ((dialog = ModelOf(&frame)) && dialog->MenuBar() && frame.MenuBar())
        MenuMirror::Sync(*frame.MenuBar(), *dialog->MenuBar());
}


}  // namespace platform
