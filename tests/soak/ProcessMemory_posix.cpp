// Process memory from glibc's allocator and /proc.
#include "tests/soak/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define WORDLOOM_MEMORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WORDLOOM_MEMORY_ASAN 1
#endif
#endif

#ifdef WORDLOOM_MEMORY_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Under AddressSanitizer its allocator is asked, since freed blocks wait in
// its quarantine a while.
std::size_t HeapInUse()
{
#ifdef WORDLOOM_MEMORY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}
