#pragma once

// What the learner reads from the program's real Win32 windows: the screen,
// and the facts about a top-level window that the Win32 driver acts on.

#include <windows.h>

#include <vector>

#include "tests/learner/Screen.h"

class CWnd;

// Whether the window is of the system's dialog class: the program's
// dialogs, message boxes and the Open dialog.
bool IsDialogWindow(HWND window);
// The program's own dialog object of a top-level window, if it has one.
CWnd* ProgramDialog(HWND window);
// Which of the program's dialog templates the dialog was made from.
int TemplateOf(HWND dialog);
std::vector<HWND> Children(HWND window);
// The window's own WS_VISIBLE.
bool Shown(HWND window);

// The program's dialogs among `windows` (top-level, oldest first), named as
// a replay names them, with where the focus is.
Screen ScreenOf(const std::vector<HWND>& windows);
