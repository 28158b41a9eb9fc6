// Plays runs on our window model and writes down every action and every
// screen it judged, for the Win32 learner to play the same actions on real
// windows and compare each screen: a seeded random run, limited to what both
// window systems do alike, then each comparable kept path.
//
//     learner_model_screens <seed> <actions> <file>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/learner/KeptPaths.h"
#include "tests/learner/Learner.h"
#include "tests/learner/ScreenLog.h"

namespace {

// Plays one run into `out`; returns what failed, if anything.
std::string WriteRun(std::ofstream& out, const std::string& name, std::uint32_t seed, long actions,
                     const char* script)
{
    out << RunEntry(name);
    WatchedFolders folders(WORDLOOM_DATA_DIR);
    Learner learner(folders);
    learner.onAction = [&out](long, const Action& action) { out << ActionEntry(FormatAction(action)); };
    learner.onScreen = [&out](const std::string& after, const Screen& screen) {
        out << ScreenEntry(after, screen);
        return std::string();
    };
    if (script)
        learner.Replay(ParseActions(script));
    else
        learner.RunRandom(seed, actions, ChooserRules{true});
    return learner.Failure().empty() ? std::string() : name + ": " + learner.Failure();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: learner_model_screens <seed> <actions> <file>\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const long actions = std::strtol(argv[2], nullptr, 10);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    std::vector<std::string> failures;
    if (std::string failure = WriteRun(out, "seed " + std::to_string(seed), seed, actions, nullptr); !failure.empty())
        failures.push_back(failure);
    for (std::size_t i = 0; i < kKeptPathCount; ++i)
        if (kKeptPaths[i].comparable)
            if (std::string failure = WriteRun(out, kKeptPaths[i].path, 0, 0, kKeptPaths[i].actions); !failure.empty())
                failures.push_back(failure);
    out.close();
    if (!out) {
        std::fprintf(stderr, "learner_model_screens: cannot write %s\n", argv[3]);
        return 1;
    }
    for (const std::string& failure : failures)
        std::fprintf(stderr, "learner_model_screens: %s\n", failure.c_str());
    std::printf("learner_model_screens: seed %u, %ld actions and the comparable kept paths written to %s\n", seed,
                actions, argv[3]);
    return failures.empty() ? 0 : 1;
}
