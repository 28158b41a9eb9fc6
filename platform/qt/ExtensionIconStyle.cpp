/*
 * Draws the toolbar extension button's icon in code with QPainter and hands every other icon to
 * the proxied style. Each request paints a new 16-pixel pixmap in the widget's text colour.
 */
#include "platform/qt/ExtensionIconStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace platform {

namespace {

constexpr int IconSide = 16;

// Two chevrons, "»", or pointing down for a vertical bar, in the text colour.
QIcon Chevrons(Qt::Orientation along, const QColor& colour)
{
    // The pixmap starts transparent, so only the strokes show.
    QPixmap pixmap(IconSide, IconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    if (along == Qt::Vertical) {
        // After the translate and the rotate, a point (x, y) lands at (16 - y, x). The
        // right-pointing chevron therefore points down.
        painter.translate(IconSide, 0);
        painter.rotate(90);
    }
    // The chevrons start at x = 4 and x = 9; each reaches 3.5 pixels right to its tip and spans y
    // from 4 to 12.
    for (const int x : {4, 9}) {
        const QPointF points[] = {{x + 0.0, 4.0}, {x + 3.5, 8.0}, {x + 0.0, 12.0}};
        painter.drawPolyline(points, 3);
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Without a widget, the default palette gives the colour.
    const QPalette palette = widget ? widget->palette() : QPalette();
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return Chevrons(Qt::Horizontal, palette.color(QPalette::WindowText));
    if (icon == SP_ToolBarVerticalExtensionButton)
        return Chevrons(Qt::Vertical, palette.color(QPalette::WindowText));
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace platform
