#pragma once

// Texts between the program, whose texts are bytes, and the system, which
// shows UTF-16. Every text the program gives a window is decoded by the one
// rule of text/ShownText.h, put in reading order, and set with the wide
// calls, so that every script shows whatever the ANSI code page is. What the
// program reads back is what it wrote: each window keeps the bytes last
// written and the wide text they became, and returns those bytes while it
// still shows that text; else what it shows, as UTF-8.

#include <string>
#include <string_view>

#include "platform/framework/Types.h"

namespace platform::win32 {

// The wide text a window shows for the program's bytes, ampersands not yet doubled.
std::wstring WideShownText(std::string_view bytes);

void WriteWindowText(HWND window, std::string_view bytes);
std::string ReadWindowText(HWND window);
// What the window shows, with the ampersands doubled for a literal button
// undoubled: the text of its tooltip.
std::wstring ShownWindowText(HWND window);

// The windows of a top-level window are gone: their texts are forgotten.
void ForgetWindowTexts(HWND root);

}  // namespace platform::win32
