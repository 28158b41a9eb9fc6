#include "platform/model/Host.h"

#include <stdexcept>

namespace platform {

namespace {

Host*& InstalledHost()
{
    static Host* host = nullptr;
    return host;
}

Host*& StandInHost()
{
    static Host* host = nullptr;
    return host;
}

}  // namespace

Host& CurrentHost()
{
    if (Host* host = InstalledHost())
        return *host;
    if (Host* host = StandInHost())
        return *host;
    throw std::logic_error("no host is installed to show the windows");
}

void InstallHost(Host* host)
{
    InstalledHost() = host;
}

void SetStandInHost(Host* host)
{
    StandInHost() = host;
}

}  // namespace platform
