/*
 * Paints a window between BeginPaint in the constructor and EndPaint in the destructor, which
 * share the window handle and the PAINTSTRUCT through a private state object.
 */
#include "platform/framework/CPaintDC.h"

#include "platform/framework/CWnd.h"

struct CPaintDC::PaintState {
    HWND window = nullptr;
    PAINTSTRUCT paint = {};
};

CPaintDC::CPaintDC(CWnd* window) : m_state(std::make_unique<PaintState>())
{
    m_state->window = window ? window->m_hWnd : nullptr;
    if (m_state->window)
        m_hDC = BeginPaint(m_state->window, &m_state->paint);
}

CPaintDC::~CPaintDC()
{
    // EndPaint runs only to pair a BeginPaint that gave a DC.
    if (m_state->window && m_hDC)
        EndPaint(m_state->window, &m_state->paint);
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon)
{
    return m_hDC && icon ? ::DrawIcon(m_hDC, x, y, icon) : FALSE;
}
