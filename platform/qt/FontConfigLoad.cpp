/*
 * The loading thread starts in the constructor and is joined at most once, by Wait or by the
 * destructor.
 */
#include "platform/qt/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontConfigLoad::FontConfigLoad() : m_loading([] { FcInit(); }) {}

FontConfigLoad::~FontConfigLoad()
{
    Wait();
}

void FontConfigLoad::Wait()
{
    if (m_loading.joinable())
        m_loading.join();
}

}  // namespace platform
