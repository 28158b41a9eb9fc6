#pragma once

// The Win32 version of the framework uses the system's own types, messages,
// styles and functions, in their ANSI forms.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// The Open dialog's flags, which the framework's file dialog takes.
#include <commdlg.h>
// HDROP, which WM_DROPFILES carries.
#include <shellapi.h>
