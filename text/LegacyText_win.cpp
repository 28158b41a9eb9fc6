/*
 * Converts legacy code-page bytes to UTF-16: one MultiByteToWideChar call measures the result, a
 * second fills it.
 */
#include "text/LegacyText.h"

#include <windows.h>

namespace text {

std::u16string FromLegacyCodePage(std::string_view bytes)
{
    // Returns early because MultiByteToWideChar fails when given a length of zero.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

}  // namespace text
