/*
 * Carries out keyboard and mouse input on the model's dialogs. This covers tab and arrow
 * navigation, Enter and Escape, mnemonic letters, button clicks, menu choices, the close box and
 * dropped files. Each key is first offered to the dialog object's PreTranslateMessage as a
 * key-down message. While the key is handled, its modifiers are held in one shared value, so
 * GetKeyState can report them. Controls are walked in child order, and a group runs from a
 * WS_GROUP control up to just before the next one. A button click reaches the top-level window as
 * a WM_COMMAND with BN_CLICKED.
 */
#include "platform/model/DialogManager.h"

#include <cctype>

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Host.h"
#include "platform/model/Menu.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"

namespace platform {

namespace {

enum class Direction { Forward, Backward };

// Judged on the control itself: a dialog picks its first focus before it is shown.
bool CanTakeFocus(const Window& control)
{
    return !control.IsStaticLike() && control.IsVisibleFlag() && control.IsEnabled();
}

bool IsTabStop(const Window& control)
{
    // A tab stop must also carry WS_TABSTOP; Tab, the first focus and passing the focus on
    // consider only these controls.
    return CanTakeFocus(control) && (control.Style() & WS_TABSTOP);
}

std::vector<Window*> ControlsOf(Window& dialog)
{
    // The children in their stored order, which serves as the tab order and the order in which
    // mnemonics are searched.
    std::vector<Window*> controls;
    for (const auto& child : dialog.Children())
        controls.push_back(child.get());
    return controls;
}

int IndexOf(const std::vector<Window*>& controls, const Window* control)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == control)
            return static_cast<int>(i);
    // Returns -1 when the control is not in the list, and NextControl then starts from one end.
    return -1;
}

// The next control after `from` (or from the start) that passes `accept`, wrapping once.
template <typename Accept>
Window* NextControl(const std::vector<Window*>& controls, const Window* from, Direction direction, Accept accept)
{
    const int count = static_cast<int>(controls.size());
    if (count == 0)
        return nullptr;
    int index = IndexOf(controls, from);
    // With no start, Forward begins before index 0 and Backward after the last index, since the
    // first step moves by one.
    if (index < 0)
        index = direction == Direction::Forward ? -1 : count;
    const int step = direction == Direction::Forward ? 1 : -1;
    // At most count steps are taken, so `from` itself is tested last and can be returned when
    // nothing else passes.
    for (int n = 0; n < count; ++n) {
        // The double modulo keeps a backward step in range: with 4 controls, stepping back from
        // index 0 gives ((-1 % 4) + 4) % 4 = 3.
        index = ((index + step) % count + count) % count;
        if (accept(*controls[static_cast<std::size_t>(index)]))
            return controls[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

void SendClicked(Window& control)
{
    // A control without a parent reports nothing; otherwise the command goes to the top-level
    // window, with the control's address as lParam.
    if (Window* parent = control.Parent())
        SendMessage(parent->TopLevel(), WM_COMMAND, MAKEWPARAM(static_cast<UINT>(control.Id()), BN_CLICKED),
                    reinterpret_cast<LPARAM>(&control));
}

bool PressEnter(Window& dialog)
{
    Window* focus = dialog.FocusedChild();
    // A multiline edit control that wants Return swallows Enter, so no button fires.
    if (focus && focus->Class() == WindowClass::Edit && (focus->Style() & ES_MULTILINE) &&
        (focus->Style() & ES_WANTRETURN))
        return true;  // The edit control keeps the line break.
    // A focused push button that accepts input is clicked in place of the default button.
    if (focus && focus->IsPushButton() && AcceptsInput(*focus))
        return Click(*focus);
    // Otherwise the first default push button in child order answers Enter; a disabled one only
    // beeps.
    for (Window* control : ControlsOf(dialog)) {
        if (!control->IsDefaultPushButton())
            continue;
        if (!control->IsEnabled()) {
            CurrentHost().Beep();
            return true;
        }
        SendClicked(*control);
        return true;
    }
    // With no default push button, Enter sends IDOK with a null lParam; Enter is always reported
    // as handled.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

bool PressEscape(Window& dialog)
{
    // A disabled Cancel button stops Escape with a beep; with no Cancel button at all, IDCANCEL is
    // still sent, with a null lParam.
    Window* cancel = dialog.ChildById(IDCANCEL);
    if (cancel && !cancel->IsEnabled()) {
        CurrentHost().Beep();
        return true;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    return true;
}

bool MoveInGroup(Window& dialog, Direction direction)
{
    Window* focus = dialog.FocusedChild();
    // Without a focus, or when the focused control takes characters, the arrow key is left
    // unhandled.
    if (!focus || focus->TakesCharacters())
        return false;
    const std::vector<Window*> group = GroupOf(*focus);
    Window* next = NextControl(group, focus, direction, CanTakeFocus);
    // A group with no other control able to take the focus still counts as handled.
    if (!next || next == focus)
        return true;
    // Moving onto an auto radio button clicks it, so the check follows the focus.
    if (next->IsAutoRadioButton())
        return Click(*next);
    SetFocus(next);
    return true;
}

// The modifiers held with the key being handled now, for GetKeyState.
Modifiers& HeldModifiers()
{
    // One value is shared by every call; only Holding writes it, around each key press.
    static Modifiers held = Modifiers::None;
    return held;
}

class Holding {
public:
    // The previous value is restored on destruction, so a key pressed inside another key's
    // handling leaves the outer modifiers in place afterwards.
    explicit Holding(Modifiers modifiers) : m_previous(HeldModifiers()) { HeldModifiers() = modifiers; }
    ~Holding() { HeldModifiers() = m_previous; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    Modifiers m_previous;
};

UINT VirtualKeyOf(Key key)
{
    static const struct {
        Key key;
        int code;
    } codes[] = {
        {Key::Tab, VK_TAB},   {Key::Enter, VK_RETURN}, {Key::Escape, VK_ESCAPE}, {Key::Space, VK_SPACE},
        {Key::Left, VK_LEFT}, {Key::Right, VK_RIGHT},  {Key::Up, VK_UP},         {Key::Down, VK_DOWN},
        {Key::F1, VK_F1},
    };
    for (const auto& entry : codes)
        if (entry.key == key)
            return static_cast<UINT>(entry.code);
    // Keys outside the table give 0, which PreTranslated treats as nothing to offer.
    return 0;
}

// Letters are their upper-case characters, digits their own or the keypad's; 0 for the rest.
UINT VirtualKeyOf(char character, KeyPlace place)
{
    const auto c = static_cast<unsigned char>(character);
    if (std::isdigit(c))
        return place == KeyPlace::Keypad ? static_cast<UINT>(VK_NUMPAD0 + (c - '0')) : c;
    if (std::isalpha(c))
        return static_cast<UINT>(std::toupper(c));
    return 0;
}

// Offers the key to the object of the dialog that holds the focus.
bool PreTranslated(Window& dialog, UINT virtualKey, Modifiers modifiers)
{
    CWnd* object = dialog.Wrapper();
    // A dialog with no object, or a key with no code, is not offered and is handled normally.
    if (!object || virtualKey == 0)
        return false;
    const bool alt = Has(modifiers, Modifiers::Alt);
    MSG message;
    // The message names the focused control, or the dialog itself when nothing has the focus.
    message.hwnd = dialog.FocusedChild() ? dialog.FocusedChild() : &dialog;
    message.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    message.wParam = virtualKey;
    // A repeat count of one; bit 29 says Alt is held.
    message.lParam = alt ? (1 | (1 << 29)) : 1;
    return object->PreTranslateMessage(&message) != FALSE;
}

bool PressHelp()
{
    CWinApp* app = AfxGetApp();
    Window* main = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    // F1 needs a live main window; the help command goes to that window, not to the dialog.
    if (!main || !IsWindow(main))
        return false;
    SendMessage(*main, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    return true;
}

}  // namespace

bool AcceptsInput(const Window& window)
{
    // A window takes input only while it exists, is shown and is enabled, and while its top-level
    // window is enabled too; an owner disabled for a modal run therefore refuses clicks and keys.
    if (!IsWindow(&window) || !window.IsShown() || !window.IsEnabled())
        return false;
    const Window& top = const_cast<Window&>(window).TopLevel();
    return top.IsEnabled();
}

void PassFocusOn(Window& control)
{
    // Only the control that holds its dialog's focus hands it on; a top-level window passed in has
    // nothing to hand on.
    Window& dialog = control.TopLevel();
    // A minimized window shows no control to take the focus.
    if (&dialog == &control || dialog.FocusedChild() != &control || dialog.IsMinimized())
        return;
    // The control itself is left out, since it is about to lose the focus.
    auto otherTabStop = [&control](const Window& w) { return &w != &control && IsTabStop(w); };
    Window* next = NextControl(ControlsOf(dialog), &control, Direction::Forward, otherTabStop);
    // When no other tab stop exists, the focus stays where it is.
    if (!next)
        return;
    // In the active dialog the focus moves now; otherwise only the dialog's remembered focused
    // child changes.
    if (GetActiveWindow() == &dialog)
        SetFocus(next);
    else
        dialog.SetFocusedChild(next);
}

Window* FirstTabStop(Window& dialog)
{
    // The first tab stop in child order, or null when there is none.
    for (Window* control : ControlsOf(dialog))
        if (IsTabStop(*control))
            return control;
    return nullptr;
}

std::vector<Window*> GroupOf(Window& control)
{
    Window* parent = control.Parent();
    // A window without a parent belongs to no group.
    if (!parent)
        return {};
    const std::vector<Window*> controls = ControlsOf(*parent);
    const int index = IndexOf(controls, &control);
    int first = index;
    // Walk back to the nearest WS_GROUP control, or to the first child, then forward to just
    // before the next WS_GROUP. With styles [G, -, -, G, -], index 2 gives children 0 to 2 and
    // index 3 gives children 3 to 4.
    while (first > 0 && !(controls[static_cast<std::size_t>(first)]->Style() & WS_GROUP))
        --first;
    int last = index + 1;
    while (last < static_cast<int>(controls.size()) && !(controls[static_cast<std::size_t>(last)]->Style() & WS_GROUP))
        ++last;
    return std::vector<Window*>(controls.begin() + first, controls.begin() + last);
}

bool Click(Window& control)
{
    // A click on a window that does not accept input does nothing and returns false.
    if (!AcceptsInput(control))
        return false;
    // A click anywhere in a window makes it the active one, as on Windows,
    // even where the control under the mouse takes no focus.
    SetActiveWindow(&control.TopLevel());
    // Clicking a dialog's own surface only activates it.
    if (control.Class() == WindowClass::Dialog)
        return true;
    // The focus moves before any check changes or any click is reported.
    if (CanTakeFocus(control))
        SetFocus(&control);
    // Only buttons, and not group boxes, change state and report the click; any other control is
    // handled once it has the focus.
    if (control.Class() != WindowClass::Button || control.IsGroupBox())
        return true;
    if (control.IsAutoRadioButton()) {
        // An auto radio button unchecks the other radio buttons in its group and checks itself,
        // even when it was already checked.
        for (Window* member : GroupOf(control))
            if (member != &control && member->IsRadioButton())
                member->SetCheck(BST_UNCHECKED);
        control.SetCheck(BST_CHECKED);
    } else if ((control.Style() & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        // An auto check box toggles its state, and any third state reads as not checked, so it
        // becomes checked.
        control.SetCheck(control.Check() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
    // Every clickable button reports the click here, push buttons included.
    SendClicked(control);
    return true;
}

bool PressKey(Window& window, Key key, Modifiers modifiers)
{
    Window& dialog = window.TopLevel();
    // The key acts on the top-level window, and only while that window accepts input.
    if (!AcceptsInput(dialog))
        return false;
    // The modifiers stay held until the key is fully handled, through PreTranslateMessage and any
    // handlers it reaches.
    Holding holding(modifiers);
    // When PreTranslateMessage returns true, the key is taken away from the dialog's own handling.
    if (PreTranslated(dialog, VirtualKeyOf(key), modifiers))
        return true;
    switch (key) {
    case Key::Tab: {
        const Direction direction = Has(modifiers, Modifiers::Shift) ? Direction::Backward : Direction::Forward;
        // Shift reverses the direction; with no tab stop the focus stays put, but Tab is still
        // handled.
        if (Window* next = NextControl(ControlsOf(dialog), dialog.FocusedChild(), direction, IsTabStop))
            SetFocus(next);
        return true;
    }
    case Key::Enter:
        return PressEnter(dialog);
    case Key::Escape:
        return PressEscape(dialog);
    case Key::Space: {
        Window* focus = dialog.FocusedChild();
        return focus && focus->Class() == WindowClass::Button && Click(*focus);
    }
    case Key::Left:
    case Key::Up:
        return MoveInGroup(dialog, Direction::Backward);
    case Key::Right:
    case Key::Down:
        return MoveInGroup(dialog, Direction::Forward);
    case Key::F1:
        // F1 counts only with no modifiers held.
        return modifiers == Modifiers::None && PressHelp();
    }
    return false;
}

bool PressCharacter(Window& window, char character, Modifiers modifiers, KeyPlace place)
{
    Window& dialog = window.TopLevel();
    if (!AcceptsInput(dialog))
        return false;
    Holding holding(modifiers);
    if (PreTranslated(dialog, VirtualKeyOf(character, place), modifiers))
        return true;
    Window* focus = dialog.FocusedChild();
    // Plain letters belong to a control that takes characters; with Alt held, a mnemonic is
    // searched for even there.
    if (!Has(modifiers, Modifiers::Alt) && focus && focus->TakesCharacters())
        return false;  // The edit control keeps plain letters.
    // Mnemonics are compared in lower case.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    const std::vector<Window*> controls = ControlsOf(dialog);
    auto matches = [letter](const Window& c) { return c.IsVisibleFlag() && c.IsEnabled() && c.Mnemonic() == letter; };
    // The search starts after the focus, so pressing a shared letter again moves through its
    // controls in turn.
    Window* target = NextControl(controls, focus, Direction::Forward, matches);
    if (!target)
        return false;
    // A label's mnemonic moves the focus to the next tab stop after the label.
    if (target->IsStaticLike()) {
        if (Window* next = NextControl(controls, target, Direction::Forward, IsTabStop))
            SetFocus(next);
        return true;
    }
    // A push button is clicked even when other controls share its letter.
    if (target->IsPushButton())
        return Click(*target);
    // Counts every matching control, the target included, so a count of 1 means the letter is
    // unique.
    int sharing = 0;
    for (Window* c : controls)
        sharing += matches(*c) ? 1 : 0;
    if (sharing == 1)
        return Click(*target);
    SetFocus(target);  // Several controls share the letter: it only moves the focus.
    return true;
}

bool DropFiles(Window& window, const DroppedPaths& dropped)
{
    Window* target = &window;
    // Walks up through the parents to the nearest window that accepts files; with none, the drop
    // is refused.
    while (target && !(target->ExStyle() & WS_EX_ACCEPTFILES))
        target = target->Parent();
    if (!target || !IsWindow(target))
        return false;
    // The paths go by address in wParam and are read by the handler while the message is handled.
    SendMessage(*target, WM_DROPFILES, reinterpret_cast<WPARAM>(&dropped), 0);
    return true;
}

bool ChooseMenuItem(Window& topLevel, UINT command, WhichMenu which)
{
    const Menu* menu = which == WhichMenu::System ? topLevel.SystemMenu() : topLevel.MenuBar();
    if (!AcceptsInput(topLevel) || !menu)
        return false;
    const MenuItem* item = menu->FindByCommand(command);
    // Unknown, grayed or disabled items are refused and send nothing.
    if (!item || (item->state & (MF_GRAYED | MF_DISABLED)))
        return false;
    // A system menu item sends WM_SYSCOMMAND with its command; a menu bar item sends WM_COMMAND.
    if (which == WhichMenu::System)
        SendMessage(topLevel, WM_SYSCOMMAND, command, 0);
    else
        SendMessage(topLevel, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return true;
}

bool PressCloseBox(Window& topLevel)
{
    // Only a window with WS_SYSMENU has a close box to press.
    if (!AcceptsInput(topLevel) || !(topLevel.Style() & WS_SYSMENU))
        return false;
    SendMessage(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

}  // namespace platform

SHORT GetKeyState(int virtualKey)
{
    using platform::Modifiers;
    static const struct {
        int code;
        Modifiers modifier;
    } modifierKeys[] = {{VK_SHIFT, Modifiers::Shift}, {VK_CONTROL, Modifiers::Ctrl}, {VK_MENU, Modifiers::Alt}};
    // Only Shift, Ctrl and Alt are tracked; any other key reads as up.
    for (const auto& entry : modifierKeys)
        if (entry.code == virtualKey)
            return platform::Has(platform::HeldModifiers(), entry.modifier) ? static_cast<SHORT>(-128) : 0;
    return 0;
}
