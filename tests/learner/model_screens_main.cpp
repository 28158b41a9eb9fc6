// Plays a seeded random run on our window model, limited to what both
// window systems do alike, and writes down every action and every screen
// it judged; the Win32 learner then plays the same actions on real windows
// and compares each screen.
//
//     learner_model_screens <seed> <actions> <file>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/learner/Learner.h"
#include "tests/learner/ScreenLog.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: learner_model_screens <seed> <actions> <file>\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const long actions = std::strtol(argv[2], nullptr, 10);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    std::string failure;
    {
        WatchedFolders folders(WORDLOOM_DATA_DIR);
        Learner learner(folders);
        learner.onAction = [&out](long, const Action& action) { out << ActionEntry(FormatAction(action)); };
        learner.onScreen = [&out](const std::string& after, const Screen& screen) {
            out << ScreenEntry(after, screen);
            return std::string();
        };
        learner.RunRandom(seed, actions, ChooserRules{true});
        failure = learner.Failure();
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "learner_model_screens: cannot write %s\n", argv[3]);
        return 1;
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "learner_model_screens: seed %u: %s\n", seed, failure.c_str());
        return 1;
    }
    std::printf("learner_model_screens: seed %u, %ld actions written to %s\n", seed, actions, argv[3]);
    return 0;
}
