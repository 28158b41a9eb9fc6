// Unreadable paths that only Windows has: devices by their reserved names,
// named pipes, and a drive's root folder.
#include <atomic>
#include <memory>
#include <string>

#include <windows.h>

#include "tests/database/UnreadableTest.h"

namespace {

// A pipe name no other test uses.
std::string NewPipeName()
{
    static std::atomic<int> serial{0};
    return "\\\\.\\pipe\\wordloom-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
           std::to_string(++serial);
}

// The server end of a named pipe with one instance. Reading from it would
// wait forever, since nothing is ever written.
std::shared_ptr<void> PipeServer(const std::string& name)
{
    const HANDLE server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                             4096, 0, nullptr);
    EXPECT_NE(server, INVALID_HANDLE_VALUE) << "CreateNamedPipe failed: " << ::GetLastError();
    return std::shared_ptr<void>(server, [](HANDLE h) {
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    });
}

// A pipe waiting for its first client: opening it connects at once.
PreparedPath ListeningPipe()
{
    const std::string name = NewPipeName();
    return {name, PipeServer(name)};
}

// A pipe whose one instance already has a client: opening it fails at once
// instead of waiting for the instance to come free.
PreparedPath BusyPipe()
{
    const std::string name = NewPipeName();
    auto server = PipeServer(name);
    const HANDLE client = ::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                        nullptr);
    EXPECT_NE(client, INVALID_HANDLE_VALUE) << "the first client could not connect: " << ::GetLastError();
    auto both = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(
        server, std::shared_ptr<void>(client, [](HANDLE h) {
            if (h != INVALID_HANDLE_VALUE)
                ::CloseHandle(h);
        }));
    return {name, both};
}

INSTANTIATE_TEST_SUITE_P(
    WindowsKinds, Unreadable,
    ::testing::Values(
        UnreadableCase{"NulDevice", [](const auto&) { return std::string("NUL"); }},
        UnreadableCase{"NulDeviceByDevicePath", [](const auto&) { return std::string("\\\\.\\NUL"); }},
        // A reserved device name stays the device with an extension and in any folder.
        UnreadableCase{"NulDeviceWithAnExtension", [](const auto& dir) { return (dir / "nul.txt").string(); }},
        UnreadableCase{"Console", [](const auto&) { return std::string("CON"); }},
        UnreadableCase{"ConsoleInput", [](const auto&) { return std::string("CONIN$"); }},
        UnreadableCase{"ListeningPipe", [](const auto&) { return ListeningPipe(); }},
        UnreadableCase{"BusyPipe", [](const auto&) { return BusyPipe(); }},
        UnreadableCase{"DriveRoot", [](const auto&) { return std::string("C:\\"); }},
        UnreadableCase{"DirectoryWithForwardSlashes",
                       [](const auto& dir) {
                           std::filesystem::create_directory(dir / "folder");
                           return (dir / "folder").generic_string();
                       }}),
    CaseName);

} // namespace
