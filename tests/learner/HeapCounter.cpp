#include "tests/learner/HeapCounter.h"

#include <atomic>
#include <cstddef>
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

// The program runs on one thread, but a watchdog may watch it from another.
std::atomic<std::size_t> g_liveBytes{0};

// Each block starts with its size, in a header that keeps the alignment
// malloc gives: every system can then count alike.
using Header = std::max_align_t;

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
    auto* block = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    g_liveBytes += size;
    return block + 1;
}

void operator delete(void* data) noexcept
{
    if (!data)
        return;
    Header* block = static_cast<Header*>(data) - 1;
    g_liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

#endif
