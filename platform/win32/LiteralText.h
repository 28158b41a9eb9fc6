#pragma once

// Texts shown literally on buttons. Win32 buttons always read '&' as the
// mark of a mnemonic; a button that carries our BS_NOPREFIX style gets its
// ampersands doubled when its text is set, and undoubled when read back.

#include <string>

#include "platform/framework/Types.h"

namespace platform::win32 {

// A button with BS_NOPREFIX.
bool ShowsTextLiterally(HWND hWnd);
// "R&D" becomes "R&&D".
std::wstring DoubleAmpersands(const std::wstring& text);
// "R&&D" becomes "R&D"; a single '&' stays.
std::wstring UndoubleAmpersands(const std::wstring& text);

}  // namespace platform::win32
