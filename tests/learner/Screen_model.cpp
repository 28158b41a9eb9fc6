#include "tests/learner/WindowNames.h"

#include "resources/resource.h"

std::vector<NamedWindow> NamedWindows()
{
    std::vector<NamedWindow> named;
    int infos = 0;
    for (platform::Window* window : platform::TopLevelWindows()) {
        if (!platform::IsWindow(window))
            continue;
        const UINT id = static_cast<UINT>(window->Id());
        if (id == IDD_QUIZ)
            named.push_back({"main", window});
        else if (id == IDD_ABOUT_BOX)
            named.push_back({"about", window});
        else if (id == IDD_INFO)
            named.push_back({"info:" + std::to_string(infos++), window});
        else
            named.push_back({"window:" + std::to_string(id), window});
    }
    return named;
}

platform::Window* FindWindow(const std::string& name)
{
    for (const NamedWindow& named : NamedWindows())
        if (named.name == name)
            return named.window;
    return nullptr;
}
