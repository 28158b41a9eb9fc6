#pragma once

// Loads the desktop's font configuration on a thread of its own. Reading it
// parses every configuration file and the font caches, some milliseconds on
// a plain desktop and more the more fonts it has; started first thing, it
// overlaps the connection to the display, and the first window's text finds
// it ready.

#include <thread>

namespace platform {

class FontConfigLoad {
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    // Returns once the configuration is loaded. Qt loads it itself when
    // none is: waiting first keeps it from being loaded twice.
    void Wait();

private:
    std::thread m_loading;
};

}  // namespace platform
