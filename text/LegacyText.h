#pragma once

// Bytes that are not UTF-8, read in the system's legacy code page: the ANSI
// code page on Windows, Windows-1252 elsewhere. One implementation per system.

#include <string>
#include <string_view>

namespace text {

std::u16string FromLegacyCodePage(std::string_view bytes);

}  // namespace text
