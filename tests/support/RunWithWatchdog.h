#pragma once

// Runs a test case so that a case that blocks or never ends fails instead of
// hanging the run. The body fills a plain report, which comes back to the
// caller once it ends.
//
// On POSIX the body runs in a child process that an alarm ends after
// `seconds`, so it may also give up rights or change the process's state. On
// Windows it runs in a thread of this process; if it has not ended after
// `seconds`, the process reports the hang and exits, since a blocked thread
// cannot be taken back.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

::testing::AssertionResult RunBytesWithWatchdog(unsigned seconds, const std::function<void(void*)>& body,
                                                void* report, std::size_t size);

template <typename Report>
::testing::AssertionResult RunWithWatchdog(unsigned seconds, const std::function<void(Report&)>& body,
                                           Report& report)
{
    static_assert(std::is_trivially_copyable_v<Report>, "the report may cross a pipe as bytes");
    return RunBytesWithWatchdog(
        seconds,
        [&body](void* bytes) {
            Report result{};
            body(result);
            std::memcpy(bytes, &result, sizeof result);
        },
        &report, sizeof report);
}
