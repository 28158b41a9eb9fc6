// Process memory from the C runtime's heap and the working set.
#include "tests/soak/ProcessMemory.h"

#include <malloc.h>
#include <windows.h>
#include <psapi.h>

std::size_t HeapInUse()
{
    std::size_t total = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            total += entry._size;
    return total;
}

long ResidentKiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.WorkingSetSize / 1024);
}
