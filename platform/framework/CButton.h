#pragma once

// The framework's button object: push buttons, radio buttons, check boxes.

#include "platform/framework/CWnd.h"

class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED; a push button is never checked.
    UINT GetCheck() const;
    void SetCheck(UINT check);
};
