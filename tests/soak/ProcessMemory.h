#pragma once

// How much memory this process uses, for checks that memory does not grow
// over a long session. ProcessMemory_posix.cpp and ProcessMemory_win.cpp ask
// each system.

#include <cstddef>

// The heap in use by live allocations, in bytes.
std::size_t HeapInUse();

// The resident set (working set) of the process, in KiB; -1 when unknown.
long ResidentKiB();
