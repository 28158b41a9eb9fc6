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
std::string DoubleAmpersands(const std::string& text);
// "R&&D" becomes "R&D"; a single '&' stays.
std::string UndoubleAmpersands(const std::string& text);

}  // namespace platform::win32
