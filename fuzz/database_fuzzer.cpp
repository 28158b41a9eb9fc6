// A libFuzzer target over the bytes of a database file: each input goes
// through the reader and its byte-by-byte model (DatabaseModel.cpp). A
// difference aborts, as a crash, sanitizer report or hang does.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/DatabaseModel.h"

namespace {

std::string g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/wordloom-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::fprintf(stderr, "database_fuzzer: setup: no temporary folder\n");
        std::abort();
    }
    g_path = std::string(pattern) + "/database.txt";
    // The folder and its file go when the run ends.
    static const std::string folder = pattern;
    std::atexit([] {
        ::unlink(g_path.c_str());
        ::rmdir(folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    try {
        CheckReaderAgainstModel(g_path, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ModelMismatch& mismatch) {
        std::fprintf(stderr, "database_fuzzer: %s\n", mismatch.what());
        std::abort();
    }
    return 0;
}
