#pragma once

// Keeping a top-level window inside the work area: a window that fits is
// moved in wholly; one that is larger than the work area is made as large as
// the work area (its client area then scrolls, with a scroll bar only in the
// direction that is short), so that its caption, menu bar and close box
// always stay on the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Which scroll bars a frame of `frame` pixels needs to show `whole` pixels of
// content, when a scroll bar takes `scrollBar` pixels across.
struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
};
ScrollBars ScrollBarsFor(const QSize& whole, const QSize& frame, int scrollBar);

// The frame's size, without the window manager's decorations, capped so
// that frame and decorations fit in the area. A direction that is short
// takes a scroll bar, so the other direction asks room for it.
QSize FittedSize(const QSize& wanted, const QRect& area, const QMargins& decorations, int scrollBar);
// Where a window's outer rectangle (decorations included) goes so that it
// lies inside the area: moved no more than it must, and when it is larger
// than the area, its top-left corner at the area's.
QPoint FittedPosition(const QRect& outer, const QRect& area);

// Whether the window manager draws a title bar and border around a window.
enum class WindowFrame { Frameless, Decorated };
// The decorations to leave room for: what the window manager reported, or,
// for a decorated window of which it reported none (a Wayland compositor
// draws its title bar and borders and never tells their size), an
// allowance that holds a common title bar and border.
QMargins DecorationsToAllow(const QMargins& reported, WindowFrame frame);

}  // namespace platform
