#include "platform/win32/ScaledPictures.h"

#include <algorithm>
#include <vector>

#include "platform/win32/ChildWindows.h"

namespace platform::win32 {

namespace {

// The picture the static was made with, kept while it shows a scaled copy.
constexpr const char* ArtProperty = "WordloomPictureArt";

bool IsBitmapStatic(HWND window)
{
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, "Static") == 0 && (GetWindowLongPtrA(window, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
}

// The dialog's own bitmap statics among its child windows.
std::vector<HWND> BitmapStatics(HWND dialog, const std::vector<HWND>& children)
{
    std::vector<HWND> found;
    for (const HWND child : children)
        if (IsBitmapStatic(child) && GetAncestor(child, GA_PARENT) == dialog)
            found.push_back(child);
    return found;
}

HBITMAP ScaledCopy(HBITMAP art, UINT dpi)
{
    BITMAP size = {};
    if (!GetObjectA(art, sizeof size, &size))
        return nullptr;
    const int width = MulDiv(size.bmWidth, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    const int height = MulDiv(size.bmHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    const HDC screen = GetDC(nullptr);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    const HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    if (copy) {
        const HGDIOBJ oldFrom = SelectObject(from, art);
        const HGDIOBJ oldTo = SelectObject(to, copy);
        SetStretchBltMode(to, COLORONCOLOR);
        StretchBlt(to, 0, 0, width, height, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
    }
    DeleteDC(to);
    DeleteDC(from);
    ReleaseDC(nullptr, screen);
    return copy;
}

// Shows `picture` in the static; frees the copy it showed before, never the art.
void Show(HWND picture, HBITMAP shown, HBITMAP art)
{
    const HBITMAP before =
        reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown)));
    if (before && before != art && before != shown)
        DeleteObject(before);
}

// The scale the dialog's controls grew by: the DPI's, unless the dialog's
// font came out smaller than asked for (a bitmap font has only so many
// sizes), when the controls grew only as much as the font did.
UINT ControlsDpi(HWND dialog, UINT dpi)
{
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    LOGFONTA asked = {};
    if (!font || !GetObjectA(font, sizeof asked, &asked) || asked.lfHeight == 0)
        return dpi;
    const HDC dc = GetDC(dialog);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA made = {};
    GetTextMetricsA(dc, &made);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    // A negative height asks for the characters' height, a positive one the cell's.
    const int askedHeight = asked.lfHeight < 0 ? -asked.lfHeight : asked.lfHeight;
    const int madeHeight = asked.lfHeight < 0 ? made.tmHeight - made.tmInternalLeading : made.tmHeight;
    if (madeHeight <= 0 || madeHeight >= askedHeight)
        return dpi;
    return static_cast<UINT>(MulDiv(static_cast<int>(dpi), madeHeight, askedHeight));
}

}  // namespace

void ScalePictures(HWND dialog, const std::vector<HWND>& children, UINT windowDpi)
{
    const std::vector<HWND> pictures = BitmapStatics(dialog, children);
    // At the art's own DPI a picture never scaled already shows its art, and
    // the font need not be measured for it.
    const auto scaled = [](HWND picture) { return GetPropA(picture, ArtProperty) != nullptr; };
    if (pictures.empty() ||
        (windowDpi == USER_DEFAULT_SCREEN_DPI && std::none_of(pictures.begin(), pictures.end(), scaled)))
        return;
    const UINT dpi = ControlsDpi(dialog, windowDpi);
    for (const HWND child : pictures) {
        HBITMAP art = static_cast<HBITMAP>(GetPropA(child, ArtProperty));
        if (!art) {
            // Never scaled: it already shows its art at the art's own size.
            if (dpi == USER_DEFAULT_SCREEN_DPI)
                continue;
            art = reinterpret_cast<HBITMAP>(SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
            if (!art)
                continue;
            SetPropA(child, ArtProperty, art);
        }
        if (dpi == USER_DEFAULT_SCREEN_DPI) {
            Show(child, art, art);
        } else if (const HBITMAP copy = ScaledCopy(art, dpi)) {
            Show(child, copy, art);
        }
    }
}

void RestorePictures(HWND dialog)
{
    for (const HWND child : BitmapStatics(dialog, ChildWindows(dialog))) {
        const HBITMAP art = static_cast<HBITMAP>(RemovePropA(child, ArtProperty));
        if (art)
            Show(child, art, art);
    }
}

}  // namespace platform::win32
