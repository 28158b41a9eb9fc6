// The watchdog as a thread that the caller waits for, but not forever.
#include "tests/support/RunWithWatchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

::testing::AssertionResult RunBytesWithWatchdog(unsigned seconds, const std::function<void(void*)>& body,
                                                void* report, std::size_t)
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread worker([&] {
        body(report);
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    if (!ended.wait_for(lock, std::chrono::seconds(seconds), [&] { return done; })) {
        // The worker still uses this frame and cannot be stopped: end the
        // whole process, which fails the test.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "%s.%s: the case hung for %u s\n", test ? test->test_suite_name() : "?",
                     test ? test->name() : "?", seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }
    lock.unlock();
    worker.join();
    return ::testing::AssertionSuccess();
}
