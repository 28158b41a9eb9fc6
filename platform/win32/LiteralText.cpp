#include "platform/win32/LiteralText.h"

#include "platform/framework/Constants.h"

namespace platform::win32 {

bool ShowsTextLiterally(HWND hWnd)
{
    char className[16] = {};
    GetClassNameA(hWnd, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0 && (GetWindowLongPtrA(hWnd, GWL_STYLE) & BS_NOPREFIX) != 0;
}

std::string DoubleAmpersands(const std::string& text)
{
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '&')
            doubled += '&';
    }
    return doubled;
}

std::string UndoubleAmpersands(const std::string& text)
{
    std::string single;
    for (std::size_t i = 0; i < text.size(); ++i) {
        single += text[i];
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
            ++i;
    }
    return single;
}

}  // namespace platform::win32
