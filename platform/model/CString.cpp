/*
 * Loads a string resource by identifier; an unknown identifier leaves the text empty and returns
 * FALSE.
 */
#include "platform/framework/CString.h"

#include "platform/model/Resources.h"

BOOL CString::LoadString(UINT id)
{
    const char* text = platform::FindString(id);
    m_text = text ? text : "";
    return text != nullptr;
}
