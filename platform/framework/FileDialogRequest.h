#pragma once

// What the program asks of the desktop's Open (or Save) dialog.

#include <string>
#include <vector>

#include "platform/framework/Types.h"

namespace platform {

struct FileFilter {
    std::string name;     // "Text Database (*.txt)"
    std::string pattern;  // "*.txt"; several patterns are separated by ';'
};

struct FileDialogRequest {
    bool openDialog = true;
    std::string defaultExtension;  // As the caller gave it, e.g. ".txt".
    std::string fileName;
    DWORD flags = 0;
    std::string filterSpec;        // The caller's "name|pattern|...||" text.
    std::vector<FileFilter> filters;
};

}  // namespace platform
