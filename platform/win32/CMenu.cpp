#include "platform/framework/CMenu.h"

#include "platform/framework/Constants.h"
#include "platform/win32/HandleMap.h"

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
    return ::AppendMenuA(m_hMenu, flags, command, text);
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
    char text[256] = {};
    const int length = ::GetMenuStringA(m_hMenu, idOrPosition, text, sizeof text, flags);
    return CString(text, length > 0 ? length : 0);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return platform::win32::HandleMap::SubMenu(::GetSubMenu(m_hMenu, position), *this);
}
