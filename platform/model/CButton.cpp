/*
 * Reads and sets a button's check state; with no window attached it reads unchecked and ignores
 * the set.
 */
#include "platform/framework/CButton.h"

#include "platform/model/Window.h"

UINT CButton::GetCheck() const
{
    return m_hWnd ? m_hWnd->Check() : BST_UNCHECKED;
}

void CButton::SetCheck(UINT check)
{
    if (m_hWnd)
        m_hWnd->SetCheck(check);
}
