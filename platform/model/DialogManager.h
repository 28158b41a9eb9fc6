#pragma once

// The dialog manager: what the learner's input does to a dialog. Clicks,
// keys, menu choices and the close box come in here from the host (or from
// a test), and become focus changes, radio-button checks and commands.
// Every function returns true when the input was taken.

#include <string>
#include <vector>

#include "platform/framework/Types.h"

namespace platform {

enum class Key { Tab, Enter, Escape, Space, Left, Right, Up, Down, F1 };

enum class Modifiers : unsigned { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr Modifiers operator|(Modifiers a, Modifiers b)
{
    return static_cast<Modifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(Modifiers set, Modifiers m)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(m)) != 0;
}

// Where a typed character's key sits: the keypad's digits have key codes of their own.
enum class KeyPlace { Main, Keypad };

// Every key goes first, as a WM_KEYDOWN (WM_SYSKEYDOWN with Alt) for the
// focused window, to the object of that window's top-level window
// (PreTranslateMessage); what the object takes goes no further. While a key
// is handled, GetKeyState reports the modifiers held with it.

// A click: the control's window becomes the active one; the control takes
// the focus; a push button sends its command; an automatic radio button
// checks itself, unchecks the other radio buttons of its group, then sends
// its command.
bool Click(Window& control);
// A key pressed in the dialog that holds `window` (the dialog or a control).
bool PressKey(Window& window, Key key, Modifiers modifiers = Modifiers::None);
// A character typed: with Alt, or when the focus does not take characters,
// it is a mnemonic.
// Only letters and digits have key codes of their own to offer first.
bool PressCharacter(Window& window, char character, Modifiers modifiers = Modifiers::None,
                    KeyPlace place = KeyPlace::Main);
// The paths of one drop of files from the desktop, as UTF-8 bytes.
struct DroppedPaths {
    std::vector<std::string> paths;
};
// Files dropped on the window: the window, or the nearest window it sits in,
// that accepts files (WS_EX_ACCEPTFILES) gets them as WM_DROPFILES, as the
// desktop posts it, whether or not it takes input at the moment. False when
// no such window is there.
bool DropFiles(Window& window, const DroppedPaths& dropped);

enum class WhichMenu { Bar, System };
// An item chosen in the menu bar (WM_COMMAND) or the system menu
// (WM_SYSCOMMAND); grayed and disabled items send nothing.
bool ChooseMenuItem(Window& topLevel, UINT command, WhichMenu which = WhichMenu::Bar);
// The caption's close box; a window without a system menu has none.
bool PressCloseBox(Window& topLevel);

// A control about to be disabled while it holds its dialog's focus passes
// the focus on to the next tab stop, as Tab would, so that the keyboard goes
// on working in that dialog.
void PassFocusOn(Window& control);

// The window can take input now: it exists, is shown and enabled, and so is
// its top-level window.
bool AcceptsInput(const Window& window);
// The first control that is visible, enabled and a tab stop.
Window* FirstTabStop(Window& dialog);
// The radio group that holds the control: from the nearest WS_GROUP control
// at or before it, in template order, to the next WS_GROUP control.
std::vector<Window*> GroupOf(Window& control);

}  // namespace platform
