/*
 * Paints through a context that only records the target window, and hands each icon draw to the
 * current host. System metrics for icon sizes come from fixed model values; all other metrics come
 * from the host.
 */
#include "platform/framework/CPaintDC.h"

#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/Host.h"

namespace platform {
// A paint context of the model names the window painted on.
struct DeviceContext {
    Window* window = nullptr;
};
}  // namespace platform

struct CPaintDC::PaintState {
    platform::DeviceContext context;
};

CPaintDC::CPaintDC(CWnd* window) : m_state(std::make_unique<PaintState>())
{
    m_state->context.window = window ? window->m_hWnd : nullptr;
    // m_hDC points into the state this object owns, so the handle stays valid exactly as long as
    // the object.
    m_hDC = &m_state->context;
}

CPaintDC::~CPaintDC() = default;

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon)
{
    // With no window or no icon, nothing is drawn and FALSE is returned.
    if (!m_state->context.window || !icon)
        return FALSE;
    platform::CurrentHost().DrawIcon(*m_state->context.window, x, y, icon);
    return TRUE;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return platform::IconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return platform::SmallIconSize;
    default:
        return platform::CurrentHost().SystemMetric(index);
    }
}
