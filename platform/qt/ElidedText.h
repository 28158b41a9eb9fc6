#pragma once

// A one-line text in a control that may be too narrow for it: cut short at
// the end with an ellipsis, and whole in the control's tooltip.

#include <QString>

class QWidget;

namespace platform {

// The part of `text` that fits the width the control gives its text, ending
// in an ellipsis when the whole does not fit. The control's tooltip becomes
// the whole text when it was cut, and is cleared when it fits.
QString ElideToFit(QWidget& control, const QString& text);

}  // namespace platform
