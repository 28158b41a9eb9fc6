// The main window at the screen's DPI, as Wine's LogPixels sets it (the
// at-log-pixels runs), and after a change of DPI: the logo is drawn at the
// size of its place, from its own pixels only, and every control lies
// inside the window, uncovered.

#include "QuizTest.h"

#include "platform/model/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

namespace quiz_test {
namespace {

using Win32DpiTest = QuizTest;

HWND Logo(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return child;
    return nullptr;
}

// The colours of every pixel of a bitmap.
std::set<COLORREF> Colours(HBITMAP bitmap)
{
    BITMAP size = {};
    GetObjectA(bitmap, sizeof size, &size);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    std::set<COLORREF> colours;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x)
            colours.insert(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colours;
}

// The art as the resource holds it, at its own size.
HBITMAP LogoArt()
{
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_QUIZ_PICTURE), IMAGE_BITMAP, 0, 0, 0));
}

SIZE LogoSize(HWND dialog)
{
    const HWND logo = Logo(dialog);
    const HBITMAP shown = logo ? reinterpret_cast<HBITMAP>(SendMessageA(logo, STM_GETIMAGE, IMAGE_BITMAP, 0)) : nullptr;
    BITMAP size = {};
    if (shown)
        GetObjectA(shown, sizeof size, &size);
    return {size.bmWidth, size.bmHeight};
}

// The logo's place in the main window's template, in pixels of its font now.
SIZE LogoFrame(HWND dialog)
{
    for (const platform::DialogTemplate& quiz : AppResources().dialogs) {
        if (quiz.id != IDD_QUIZ)
            continue;
        for (const platform::ControlTemplate& control : quiz.controls) {
            if (control.imageId != IDB_QUIZ_PICTURE)
                continue;
            RECT frame = {0, 0, control.cx, control.cy};
            MapDialogRect(dialog, &frame);
            return {frame.right, frame.bottom};
        }
    }
    return {};
}

// Pixel art scaled crisply: the picture shown has no colour that the art
// lacks, and the static takes the picture's size.
void ExpectLogoCrisp(HWND dialog)
{
    const HWND logo = Logo(dialog);
    ASSERT_TRUE(logo);
    const HBITMAP shown = reinterpret_cast<HBITMAP>(SendMessageA(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(shown);
    const SIZE size = LogoSize(dialog);
    RECT client;
    GetClientRect(logo, &client);
    EXPECT_EQ(client.right, size.cx);
    EXPECT_EQ(client.bottom, size.cy);
    const HBITMAP art = LogoArt();
    ASSERT_TRUE(art);
    const std::set<COLORREF> artColours = Colours(art);
    DeleteObject(art);
    for (COLORREF colour : Colours(shown))
        EXPECT_TRUE(artColours.count(colour)) << "blended colour " << std::hex << colour;
}

RECT RectIn(HWND dialog, HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Every control lies inside the window, and the logo covers none of them.
void ExpectControlsInside(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    const HWND logo = Logo(dialog);
    const RECT logoRect = RectIn(dialog, logo);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = RectIn(dialog, child);
        const int id = GetDlgCtrlID(child);
        EXPECT_GE(rect.left, 0) << id;
        EXPECT_GE(rect.top, 0) << id;
        EXPECT_LE(rect.right, client.right) << id;
        EXPECT_LE(rect.bottom, client.bottom) << id;
        RECT overlap;
        if (child != logo && IsWindowVisible(child)) {
            EXPECT_FALSE(IntersectRect(&overlap, &rect, &logoRect)) << "the logo covers control " << id;
        }
    }
}

TEST_F(Win32DpiTest, TheLogoFillsItsPlaceAtTheScreensDpiAndEveryControlIsInside)
{
    const UINT dpi = GetDpiForWindow(dlg.m_hWnd);
    const SIZE logo = LogoSize(dlg.m_hWnd);
    const SIZE frame = LogoFrame(dlg.m_hWnd);
    std::printf("at %u DPI the logo is %ld x %ld in a place of %ld x %ld\n", dpi, logo.cx, logo.cy, frame.cx, frame.cy);
    // The art is 101 x 95 in a place of 67 x 58 dialog units, 101 x 94 pixels
    // at 96 DPI. Wine's bitmap dialog font grows by whole pixels, its width
    // and height each their own way, so the place is only roughly the DPI's
    // scale of the art: the logo keeps within a tenth of it.
    EXPECT_LE(std::abs(logo.cx - frame.cx) * 10, frame.cx) << "at " << dpi << " DPI";
    EXPECT_LE(std::abs(logo.cy - frame.cy) * 10, frame.cy) << "at " << dpi << " DPI";
    ExpectLogoCrisp(dlg.m_hWnd);
    ExpectControlsInside(dlg.m_hWnd);
}

TEST_F(Win32DpiTest, AChangeOfDpiRedrawsTheLogoAndTakesTheSuggestedPlace)
{
    const UINT start = GetDpiForWindow(dlg.m_hWnd);
    const SIZE atStart = LogoSize(dlg.m_hWnd);
    RECT before;
    GetWindowRect(dlg.m_hWnd, &before);
    for (const UINT dpi : {192u, 120u, 144u, start}) {
        RECT suggested = {before.left, before.top, before.left + MulDiv(before.right - before.left, dpi, start),
                          before.top + MulDiv(before.bottom - before.top, dpi, start)};
        SendMessageA(dlg.m_hWnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        const SIZE logo = LogoSize(dlg.m_hWnd);
        EXPECT_LE(std::abs(logo.cx - MulDiv(atStart.cx, dpi, start)), 1) << "at " << dpi << " DPI";
        EXPECT_LE(std::abs(logo.cy - MulDiv(atStart.cy, dpi, start)), 1) << "at " << dpi << " DPI";
        ExpectLogoCrisp(dlg.m_hWnd);
        RECT now;
        GetWindowRect(dlg.m_hWnd, &now);
        EXPECT_EQ(std::tie(now.left, now.top, now.right, now.bottom),
                  std::tie(suggested.left, suggested.top, suggested.right, suggested.bottom))
            << "at " << dpi << " DPI";
    }
    EXPECT_EQ(LogoSize(dlg.m_hWnd).cx, atStart.cx);
}

}  // namespace
}  // namespace quiz_test
