#pragma once

// The basic value types of the dialog framework that the program is written
// against: integer widths, message parameters, rectangles and handles. The
// Win32 version uses the system's own; the model version has its own, with
// the same names and values.

#ifdef WORDLOOM_FRAMEWORK_WIN32
#include "platform/win32/SystemTypes.h"
#else
#include "platform/model/ModelTypes.h"
#endif
