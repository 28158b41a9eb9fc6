#pragma once

// Keeping a top-level window inside the work area: a window that fits is
// moved in wholly; one that is larger than the work area is made as large as
// the work area (its client area then scrolls), so that its caption, menu
// bar and close box always stay on the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The frame's size, without the window manager's decorations, capped so
// that frame and decorations fit in the area.
QSize FittedSize(const QSize& wanted, const QRect& area, const QMargins& decorations);
// Where a window's outer rectangle (decorations included) goes so that it
// lies inside the area: moved no more than it must, and when it is larger
// than the area, its top-left corner at the area's.
QPoint FittedPosition(const QRect& outer, const QRect& area);

}  // namespace platform
