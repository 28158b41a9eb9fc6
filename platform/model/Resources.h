#pragma once

// The program's resources looked up by identifier, as the model builds
// windows and menus from them.

#include "platform/framework/ResourceSet.h"

namespace platform {

// Lookups by identifier; nullptr when the program has no such resource.
const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenuTemplate(UINT id);
const char* FindString(UINT id);
const IconResource* FindIcon(UINT id);
const BitmapResource* FindBitmap(UINT id);

}  // namespace platform
