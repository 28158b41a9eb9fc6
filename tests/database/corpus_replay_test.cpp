// The fuzzer's inputs replayed through the reader and its byte-by-byte model
// (fuzz/DatabaseModel.cpp), on every build: the seeds of fuzz/corpus and the
// inputs that once made the fuzzer fail, which are kept there too. The
// open-ended fuzzing stays apart, in fuzz/run.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/DatabaseModel.h"
#include "tests/database/DatabaseTest.h"

namespace {

namespace fs = std::filesystem;

using CorpusReplay = DatabaseTest;

TEST_F(CorpusReplay, EveryInputReadsAsTheModelSays)
{
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(WORDLOOM_FUZZ_CORPUS))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no inputs in " << WORDLOOM_FUZZ_CORPUS;

    const std::string database = (Directory() / "database.txt").string();
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        ASSERT_TRUE(in);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        try {
            CheckReaderAgainstModel(database, bytes.str());
        } catch (const ModelMismatch& mismatch) {
            ADD_FAILURE() << mismatch.what();
        }
    }
    std::printf("corpus replay: %zu inputs\n", inputs.size());
}

}  // namespace
