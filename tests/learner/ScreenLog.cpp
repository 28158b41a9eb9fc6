#include "tests/learner/ScreenLog.h"

#include <sstream>

std::string ActionEntry(const std::string& action)
{
    return "> " + action + "\n";
}

std::string ScreenEntry(const std::string& after, const Screen& screen)
{
    return "= " + after + "\n" + Describe(screen);
}

ScreenLog ParseScreenLog(const std::string& text)
{
    ScreenLog log;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 2, "> ") == 0)
            log.actions.push_back(line.substr(2));
        else if (line.compare(0, 2, "= ") == 0)
            log.screens.push_back(line + "\n");
        else if (!log.screens.empty())
            log.screens.back() += line + "\n";
    }
    return log;
}
