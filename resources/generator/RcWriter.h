#pragma once

// The resource script (.rc) for windres, written from the program's
// resources: dialogs as CONTROL statements with explicit classes and
// numeric styles, the menus, the string table, the icons and bitmaps (as
// files beside the script) and the version data.

#include <string>

#include "platform/framework/ResourceSet.h"

namespace rcgen {

// The file an icon or bitmap resource is written to, beside the script.
std::string IconFileName(UINT id);
std::string BitmapFileName(UINT id);

// Throws std::runtime_error for data a script cannot state (an unknown
// version OS or file type).
std::string RcText(const platform::ResourceSet& resources);

}  // namespace rcgen
