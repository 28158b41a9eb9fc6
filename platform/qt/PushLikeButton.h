#pragma once

// The Qt peer of a push-like check box or radio button. Styles draw a
// checked push button only a shade darker than a raised one, which a dark
// palette makes hard to tell apart; this one is filled with the palette's
// highlight, made to stand apart from the raised face, while checked.

#include <QPushButton>

#include "platform/qt/ModelCheckedButton.h"

namespace platform {

class PushLikeButton : public ModelCheckedButton<QPushButton> {
public:
    explicit PushLikeButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
