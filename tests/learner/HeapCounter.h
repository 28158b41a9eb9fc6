#pragma once

// The live heap of this process, in bytes. Without a sanitizer the test
// program counts what its own operator new hands out and operator delete
// takes back (mallinfo2 would also count the blocks glibc keeps cached per
// thread, which grow for a while whatever the program does); under
// AddressSanitizer its allocator's count of live bytes is used.

#include <cstddef>

std::size_t LiveHeapBytes();
// Says which of the two counts LiveHeapBytes reads.
const char* HeapMeasure();
// Under LeakSanitizer: looks for blocks that nothing points to any more,
// reports them and returns true if there are any. Otherwise false.
bool LeaksFound();
