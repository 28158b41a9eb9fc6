/*
 * Tells from its style bits whether an edit control is read-only.
 */
#pragma once

#include "platform/framework/CWnd.h"

class CEdit : public CWnd {
public:
    BOOL IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
};
