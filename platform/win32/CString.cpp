#include "platform/framework/CString.h"

BOOL CString::LoadString(UINT id)
{
    // A string resource holds at most 4097 characters with its terminator.
    char text[4097] = {};
    const int length = ::LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    m_text.assign(text, static_cast<std::size_t>(length > 0 ? length : 0));
    return length > 0;
}
