#pragma once

// The desktop's own style, but for one icon: the menu bar's extension button
// (shown only when the bar is too narrow for its titles) gets a chevron drawn
// in code. The style's own icon is read from an image file, and reading it
// loads every image-format plugin as the first menu bar is made, which costs
// the program's start four libraries for a button it never shows.

#include <QProxyStyle>

namespace platform {

class ExtensionIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace platform
