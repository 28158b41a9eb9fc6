#pragma once

// Identifiers, messages, styles and flags of the dialog framework. The Win32
// version takes the system's; the model version has its own with the same
// values. A few are the framework's own, the same for both.

#include "platform/framework/Types.h"

#ifndef WORDLOOM_FRAMEWORK_WIN32
#include "platform/model/ModelConstants.h"
#endif

// The framework's Help command, which F1 sends.
constexpr UINT ID_HELP = 0xE146;
// What menu queries return for an item that is not there.
constexpr UINT MENU_NOT_FOUND = 0xFFFFFFFF;
// Our own button style: the button shows its text literally, so an ampersand
// is an ampersand and never a mnemonic. The bit is free among the system's
// button styles; where the window system does not know it, the framework
// doubles the ampersands instead.
constexpr DWORD BS_NOPREFIX = 0x0010;
