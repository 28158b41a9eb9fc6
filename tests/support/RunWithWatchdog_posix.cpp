// The watchdog as a child process that an alarm ends.
#include "tests/support/RunWithWatchdog.h"

#include "tests/support/ReadFully.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

::testing::AssertionResult RunBytesWithWatchdog(unsigned seconds, const std::function<void(void*)>& body,
                                                void* report, std::size_t size)
{
    // fds[0] is the read end the parent keeps and fds[1] the write end the child uses; the report
    // crosses as raw bytes, which is why the header requires a trivially copyable Report.
    int fds[2];
    if (::pipe(fds) != 0)
        return ::testing::AssertionFailure() << "pipe: " << std::strerror(errno);
    // fork returns 0 in the child and the child's pid in the parent, so both branches below run,
    // one in each process.
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "fork: " << std::strerror(errno);
    // The child arms an alarm whose default action ends it after `seconds`, so a body that blocks
    // dies by SIGALRM instead of hanging the run.
    if (child == 0) {
        ::close(fds[0]);
        ::alarm(seconds);
        std::vector<char> result(size);
        body(result.data());
        // The report goes out in one write; exit code 1 marks a short write, and _exit skips the
        // atexit handlers of the copied process.
        const bool written = ::write(fds[1], result.data(), size) == static_cast<ssize_t>(size);
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so a child that dies before writing gives end of
    // file here and `received` stays short instead of blocking.
    const std::size_t received = ReadFully(fds[0], report, size);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // SIGALRM means the alarm fired; any other signal is a crash inside the body.
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "child killed by signal " << WTERMSIG(status)
                                             << (WTERMSIG(status) == SIGALRM ? " (it hung)" : "");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received != size)
        return ::testing::AssertionFailure() << "child did not report its outcome";
    return ::testing::AssertionSuccess();
}
