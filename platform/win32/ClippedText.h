#pragma once

// Controls whose one-line text may be wider than they are: statics draw an
// ellipsis where the text is cut, and a tooltip shows the whole text of
// each, kept up to date whenever the control's text changes.

#include <initializer_list>

#include "platform/framework/Types.h"

namespace platform::win32 {

// Gives the dialog's controls with these identifiers the ellipsis (statics
// only: buttons cannot draw one) and, once the dialog has painted, a tooltip
// of their whole text. The tooltip belongs to the dialog and goes with it.
void ShowWholeTextWhenClipped(HWND dialog, std::initializer_list<int> controlIds);

}  // namespace platform::win32
