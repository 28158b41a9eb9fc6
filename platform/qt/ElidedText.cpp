/*
 * Shortens a one-line text to the width that a control leaves for its text. TextWidth asks the
 * style for a button's contents rectangle, subtracts a label's margins from its contents, or else
 * takes the widget's width. ElideToFit then elides with the control's font and sets or clears the
 * tooltip.
 */
#include "platform/qt/ElidedText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace platform {

namespace {

// The width a button leaves for its text, after its indicator and margins.
int ButtonTextWidth(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // Any button that is neither a radio button nor a check box, a push button or tool button
    // included, is measured as a push button.
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<const QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents
                                                                                   : QStyle::SE_PushButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

int TextWidth(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return ButtonTextWidth(*button);
    // The label's margin applies on both sides, hence twice.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width() - 2 * label->margin();
    return control.width();
}

// A tooltip that looks like markup would be read as markup.
QString PlainToolTip(const QString& text)
{
    // convertFromPlainText escapes the text so that the tooltip shows it literally.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace

QString ElideToFit(QWidget& control, const QString& text)
{
    const QString shown = control.fontMetrics().elidedText(text, Qt::ElideRight, TextWidth(control));
    // An unshortened text clears the tooltip with an empty string.
    control.setToolTip(shown == text ? QString() : PlainToolTip(text));
    return shown;
}

}  // namespace platform
