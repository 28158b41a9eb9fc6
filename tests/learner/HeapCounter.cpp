#include "tests/learner/HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WORDLOOM_LEARNER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WORDLOOM_LEARNER_ASAN 1
#endif
#endif

#ifdef WORDLOOM_LEARNER_ASAN

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();

std::size_t LiveHeapBytes()
{
    return __sanitizer_get_current_allocated_bytes();
}

const char* HeapMeasure()
{
    return "AddressSanitizer's live bytes";
}

bool LeaksFound()
{
    return __lsan_do_recoverable_leak_check() != 0;
}

#else

namespace {

// The program and its tests run on one thread; the counter needs no lock.
std::size_t g_liveBytes = 0;

}  // namespace

std::size_t LiveHeapBytes()
{
    return g_liveBytes;
}

const char* HeapMeasure()
{
    return "bytes live from operator new";
}

bool LeaksFound()
{
    return false;
}

// The library's other forms (arrays, nothrow, sized delete) come through these.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    g_liveBytes += malloc_usable_size(block);
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block)
        return;
    g_liveBytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

#endif
