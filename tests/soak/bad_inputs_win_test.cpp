// Hostile paths that only Windows has: devices by their reserved names, a
// named pipe whose reading would never end, and a drive's root folder.
#include <memory>
#include <string>

#include <windows.h>

#include "tests/soak/BadInputsTest.h"

namespace {

// Makes a named pipe with one instance that nothing ever writes to and returns
// its name. The server end stays open until the test program ends.
std::string SilentPipe()
{
    static int serial = 0;
    const std::string name = "\\\\.\\pipe\\wordloom-soak-" + std::to_string(::GetCurrentProcessId()) + "-" +
                             std::to_string(++serial);
    const HANDLE server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                             PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    EXPECT_NE(server, INVALID_HANDLE_VALUE) << "CreateNamedPipe failed: " << ::GetLastError();
    return name;
}

const BadInput kWindowsBadInputs[] = {
    {"NulDevice", [] { return std::string("NUL"); }, DrawResult::Unreadable, [] { return ""; }},
    {"Console", [] { return std::string("CON"); }, DrawResult::Unreadable, [] { return ""; }},
    {"NamedPipe", SilentPipe, DrawResult::Unreadable, [] { return ""; }},
    {"DriveRoot", [] { return std::string("C:\\"); }, DrawResult::Unreadable, [] { return ""; }},
};

INSTANTIATE_TEST_SUITE_P(WindowsCases, BadInputs, ::testing::ValuesIn(kWindowsBadInputs), CaseName);

} // namespace
