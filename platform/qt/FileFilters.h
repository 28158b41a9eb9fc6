#pragma once

// The Open dialog's file types, matched as the desktop the model stands for
// matches them.

#include <QStringList>

#include <string_view>

namespace platform {

// The patterns of one file type ("*.txt", or several separated by ';') as
// Qt's file-name wildcards. "*.*" means every file, with a dot in its name
// or not; Qt would read it literally.
QStringList FilePatterns(std::string_view patterns);

}  // namespace platform
