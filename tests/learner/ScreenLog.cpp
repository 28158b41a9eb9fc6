/*
 * Writes the entries of a run log, and reads a log back into runs, each with its actions and the
 * text of each judged screen.
 */
#include "tests/learner/ScreenLog.h"

#include <sstream>

std::string RunEntry(const std::string& name)
{
    return "@ " + name + "\n";
}

std::string ActionEntry(const std::string& action)
{
    return "> " + action + "\n";
}

std::string ScreenEntry(const std::string& after, const Screen& screen)
{
    return "= " + after + "\n" + Describe(screen);
}

std::vector<ScreenLog> ParseScreenLogs(const std::string& text)
{
    std::vector<ScreenLog> logs;
    std::istringstream in(text);
    std::string line;
    // Lines before the first "@ " are dropped. A screen collects every following line up to the
    // next marker and keeps its "= " line and newlines, so it compares equal with ScreenEntry's
    // text.
    while (std::getline(in, line)) {
        if (line.compare(0, 2, "@ ") == 0) {
            logs.push_back(ScreenLog{line.substr(2), {}, {}});
        } else if (logs.empty()) {
            continue;
        } else if (line.compare(0, 2, "> ") == 0) {
            logs.back().actions.push_back(line.substr(2));
        } else if (line.compare(0, 2, "= ") == 0) {
            logs.back().screens.push_back(line + "\n");
        } else if (!logs.back().screens.empty()) {
            logs.back().screens.back() += line + "\n";
        }
    }
    return logs;
}
