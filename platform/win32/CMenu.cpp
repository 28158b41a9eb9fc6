/*
 * Passes the CMenu's menu handle to the matching Win32 menu calls. Item text is converted between
 * the framework's UTF-8 and Win32's UTF-16, and submenu wrappers come from HandleMap, which frees
 * them with the window tree that showed the parent menu.
 */
#include "platform/framework/CMenu.h"

#include "platform/framework/Constants.h"
#include "platform/win32/HandleMap.h"
#include "platform/win32/WindowText.h"
#include "text/ShownText.h"

#include <iterator>

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT flags)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, idOrPosition, flags));
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, check, flags);
}

BOOL CMenu::AppendMenu(UINT flags, UINT command, const char* text)
{
    // A string item's text is shown like any other; other items carry data.
    if ((flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) != 0 || text == nullptr)
        return ::AppendMenuA(m_hMenu, flags, command, text);
    // Text items take the wide call, with the text converted by WideShownText.
    return ::AppendMenuW(m_hMenu, flags, command, platform::win32::WideShownText(text).c_str());
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const
{
    return ::GetMenuState(m_hMenu, idOrPosition, flags);
}

int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(m_hMenu, position);
}

CString CMenu::GetMenuString(UINT idOrPosition, UINT flags) const
{
    wchar_t text[256] = {};
    // A longer item text is cut to the 255 characters that fit before the terminator; a failed
    // call returns 0, which gives an empty string.
    const int length = ::GetMenuStringW(m_hMenu, idOrPosition, text, static_cast<int>(std::size(text)), flags);
    return CString(text::Utf8FromUtf16(std::u16string(text, text + (length > 0 ? length : 0))));
}

CMenu* CMenu::GetSubMenu(int position) const
{
    // The submenu is recorded under the root window already recorded for this menu.
    return platform::win32::HandleMap::SubMenu(::GetSubMenu(m_hMenu, position), *this);
}
