/*
 * Buttons that show '&' literally are found by class name and BS_NOPREFIX style; their text has
 * its ampersands doubled when set and undoubled when read back.
 */
#include "platform/win32/LiteralText.h"

#include "platform/framework/Constants.h"

namespace platform::win32 {

bool ShowsTextLiterally(HWND hWnd)
{
    char className[16] = {};
    GetClassNameA(hWnd, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0 && (GetWindowLongPtrA(hWnd, GWL_STYLE) & BS_NOPREFIX) != 0;
}

std::wstring DoubleAmpersands(const std::wstring& text)
{
    std::wstring doubled;
    for (const wchar_t c : text) {
        doubled += c;
        if (c == L'&')
            doubled += L'&';
    }
    return doubled;
}

std::wstring UndoubleAmpersands(const std::wstring& text)
{
    std::wstring single;
    for (std::size_t i = 0; i < text.size(); ++i) {
        single += text[i];
        // Each pair collapses to one, skipping the second: "&&&" gives "&&".
        if (text[i] == L'&' && i + 1 < text.size() && text[i + 1] == L'&')
            ++i;
    }
    return single;
}

}  // namespace platform::win32
