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

}  // namespace

QSize FittedSize(const QSize& wanted, const QRect& area, const QMargins& decorations)
{
    const QSize room(area.width() - decorations.left() - decorations.right(),
                     area.height() - decorations.top() - decorations.bottom());
    return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

QPoint FittedPosition(const QRect& outer, const QRect& area)
{
    return QPoint(FittedStart(outer.left(), outer.width(), area.left(), area.width()),
                  FittedStart(outer.top(), outer.height(), area.top(), area.height()));
}

}  // namespace platform
