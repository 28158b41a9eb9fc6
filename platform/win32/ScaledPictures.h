#pragma once

// The pictures of a dialog's bitmap statics, drawn at the window's DPI. The
// dialog manager shows a template's bitmap at its own size whatever the
// scale; the art is pixel art, so each picture is redrawn with every pixel
// copied as it is (nearest neighbour, no blending), at the size the DPI
// asks for. The scaled copies belong to the dialog until it goes.

#include <vector>

#include "platform/framework/Types.h"

namespace platform::win32 {

// Draws every bitmap static of `dialog`, among its `children`, at `dpi` (96
// is the art's own size), or at the smaller scale its controls grew by when
// its font fell short of that DPI, so that each picture keeps to its place
// among them.
void ScalePictures(HWND dialog, const std::vector<HWND>& children, UINT windowDpi);
// Gives each bitmap static its own picture back and frees the copies; for
// a dialog about to go.
void RestorePictures(HWND dialog);

}  // namespace platform::win32
