/*
 * Each lookup scans one list of the program's resource set in order and returns the first entry
 * whose id matches, so of two entries with the same id the earlier one is found.
 */
#include "platform/model/Resources.h"

namespace platform {

namespace {

template <typename T>
const T* FindById(const std::vector<T>& resources, UINT id)
{
    for (const T& resource : resources)
        if (resource.id == id)
            return &resource;
    return nullptr;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(UINT id)
{
    return FindById(AppResources().dialogs, id);
}

const MenuTemplate* FindMenuTemplate(UINT id)
{
    return FindById(AppResources().menus, id);
}

const char* FindString(UINT id)
{
    const StringResource* found = FindById(AppResources().strings, id);
    // A missing string yields nullptr, not an empty text.
    return found ? found->text : nullptr;
}

const IconResource* FindIcon(UINT id)
{
    return FindById(AppResources().icons, id);
}

const BitmapResource* FindBitmap(UINT id)
{
    return FindById(AppResources().bitmaps, id);
}

}  // namespace platform
