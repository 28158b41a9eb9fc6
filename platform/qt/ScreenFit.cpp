#include "platform/qt/ScreenFit.h"

#include <algorithm>

namespace platform {

namespace {

// One axis: the start of a span of `length` moved into [first, first + room).
int FittedStart(int start, int length, int first, int room)
{
    if (length >= room)
        return first;
    return std::clamp(start, first, first + room - length);
}

// Room for a sway or KWin title bar at the usual font and a border of a few
// pixels on each side.
constexpr QMargins kDecorationAllowance(4, 32, 4, 4);

}  // namespace

ScrollBars ScrollBarsFor(const QSize& whole, const QSize& frame, int scrollBar)
{
    // A bar along one edge takes room from the other direction, which may
    // then be short too.
    const bool wideOnly = whole.width() > frame.width();
    const bool tallOnly = whole.height() > frame.height();
    ScrollBars bars;
    bars.horizontal = wideOnly || (tallOnly && whole.width() + scrollBar > frame.width());
    bars.vertical = tallOnly || (bars.horizontal && whole.height() + scrollBar > frame.height());
    return bars;
}

QSize FittedSize(const QSize& wanted, const QRect& area, const QMargins& decorations, int scrollBar)
{
    const QSize room =
        QSize(area.width() - decorations.left() - decorations.right(),
              area.height() - decorations.top() - decorations.bottom())
            .expandedTo(QSize(1, 1));
    const ScrollBars bars = ScrollBarsFor(wanted, room, scrollBar);
    const QSize withBars(wanted.width() + (bars.vertical ? scrollBar : 0),
                         wanted.height() + (bars.horizontal ? scrollBar : 0));
    return withBars.boundedTo(room);
}

QPoint FittedPosition(const QRect& outer, const QRect& area)
{
    return QPoint(FittedStart(outer.left(), outer.width(), area.left(), area.width()),
                  FittedStart(outer.top(), outer.height(), area.top(), area.height()));
}

QMargins DecorationsToAllow(const QMargins& reported, WindowFrame frame)
{
    if (frame == WindowFrame::Frameless || !reported.isNull())
        return reported;
    return kDecorationAllowance;
}

}  // namespace platform
