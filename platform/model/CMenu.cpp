/*
 * Forwards menu calls to the model menu that m_hMenu wraps, so every call needs the object to wrap
 * a menu. The flags choose whether an item is found by identifier or by position. The
 * position-based reads check the range themselves and give MENU_NOT_FOUND, an empty string or null
 * when it is out of range.
 */
#include "platform/framework/CMenu.h"

#include "platform/framework/Constants.h"
#include "platform/model/Menu.h"

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT flags)
{
    return m_hMenu->EnableItem(idOrPosition, flags);
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags)
{
    return m_hMenu->CheckRadioItem(first, last, check, flags);
}

BOOL CMenu::AppendMenu(UINT flags, UINT command, const char* text)
{
    return m_hMenu->Append(flags, command, text);
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const
{
    return m_hMenu->StateOf(idOrPosition, flags);
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_hMenu->Items().size());
}

UINT CMenu::GetMenuItemID(int position) const
{
    // An out-of-range position gives MENU_NOT_FOUND, as does a pop-up item below; a separator
    // gives 0 rather than its command.
    if (position < 0 || position >= GetMenuItemCount())
        return MENU_NOT_FOUND;
    const platform::MenuItem& item = m_hMenu->Items()[static_cast<std::size_t>(position)];
    if (item.popup)
        return MENU_NOT_FOUND;
    return item.separator ? 0 : item.command;
}

CString CMenu::GetMenuString(UINT idOrPosition, UINT flags) const
{
    const platform::MenuItem* item = m_hMenu->ItemAt(flags, idOrPosition);
    // An item that is not found reads as an empty string.
    return item ? CString(item->text) : CString();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    const platform::MenuItem& item = m_hMenu->Items()[static_cast<std::size_t>(position)];
    // Only pop-up items have a submenu, and the pointer returned is that submenu's own wrapper
    // object, not a new one.
    return item.popup ? &item.popup->Wrapper() : nullptr;
}
