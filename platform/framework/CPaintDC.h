#pragma once

// A paint context on a window's client area, for the span of one WM_PAINT.

#include <memory>

#include "platform/framework/Types.h"

class CWnd;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icon);

private:
    // What the window system needs between the start and the end of painting.
    struct PaintState;
    std::unique_ptr<PaintState> m_state;
    HDC m_hDC = nullptr;
};
