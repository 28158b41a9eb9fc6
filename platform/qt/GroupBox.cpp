#include "platform/qt/GroupBox.h"

#include <algorithm>

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/qt/Contrast.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// Blank space on each side of the title, where the line stops short of it.
constexpr int kTitleGap = 2;

}  // namespace

GroupBox::GroupBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBox::SetTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(WithoutMnemonic(title));
    update();
}

QRect GroupBox::FrameRect() const
{
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect GroupBox::TitleRect() const
{
    const QString shown = WithoutMnemonic(m_title);
    if (shown.isEmpty())
        return QRect();
    // The title starts one average character in from the left edge.
    const int left = fontMetrics().averageCharWidth();
    const int width = fontMetrics().horizontalAdvance(shown) + 2 * kTitleGap;
    return QRect(left, 0, std::min(width, std::max(0, rect().width() - 2 * left)), fontMetrics().height());
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect title = TitleRect();
    if (!title.isEmpty()) {
        // The line is not drawn where the title sits.
        const QRegion outsideTitle = QRegion(rect()).subtracted(QRegion(title));
        painter.setClipRegion(outsideTitle);
    }
    // An etched line, dark then light, as the desktop draws it. The styles'
    // own group-box frames lay out a title above the frame, so none is used.
    // The dark line must stand apart from the background in every palette.
    QPalette colors = palette();
    colors.setColor(QPalette::Dark, DistinctFrom(colors.color(QPalette::Window), colors.color(QPalette::Dark)));
    const QRect frame = FrameRect();
    qDrawShadeRect(&painter, frame, colors, true, 1, 0);
    if (title.isEmpty())
        return;
    painter.setClipping(false);
    style()->drawItemText(&painter, title.adjusted(kTitleGap, 0, -kTitleGap, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(), m_title,
                          QPalette::WindowText);
}

}  // namespace platform
