/*
 * Paints a checkable push button that, while checked, fills its face with a colour taken from the
 * highlight and set apart from the raised face, then lets the style draw it as an ordinary push
 * button.
 */
#include "platform/qt/PushLikeButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/Contrast.h"

namespace platform {

PushLikeButton::PushLikeButton(QWidget* parent) : ModelCheckedButton<QPushButton>(parent)
{
    setCheckable(true);  // Drawn pressed while checked, raised otherwise.
}

void PushLikeButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isChecked()) {
        // Only the option's copy of the palette is changed, so the widget's own palette stays as
        // it was.
        QPalette& colors = option.palette;
        const QColor face = DistinctFrom(colors.color(QPalette::Button), colors.color(QPalette::Highlight));
        const QColor text =
            MostContrasting(face, colors.color(QPalette::HighlightedText), colors.color(QPalette::ButtonText));
        colors.setColor(QPalette::Button, face);
        colors.setColor(QPalette::ButtonText, text);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace platform
