#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Runs a command line and waits until the process it starts, and every
// process started from it, has ended: an uninstaller hands its work to a
// copy of itself in the temporary folder and returns at once. Programs from
// the Windows folder that the system starts along the way and that live on
// (the desktop shell, for one) are not waited for.
//
// Returns 0 when every one of the command's own processes ended with 0, else
// the first other exit code; nothing when the command could not run, or had
// not finished after giveUpMilliseconds (its processes are then ended).
std::optional<DWORD> RunAndWaitForAll(std::wstring commandLine, DWORD giveUpMilliseconds);
