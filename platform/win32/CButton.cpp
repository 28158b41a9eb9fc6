/*
 * Button check state through messages; with no window, reading gives unchecked and setting does
 * nothing.
 */
#include "platform/framework/CButton.h"

UINT CButton::GetCheck() const
{
    return m_hWnd ? static_cast<UINT>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)) : BST_UNCHECKED;
}

void CButton::SetCheck(UINT check)
{
    if (m_hWnd)
        ::SendMessageA(m_hWnd, BM_SETCHECK, check, 0);
}
