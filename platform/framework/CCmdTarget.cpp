/*
 * Finds handlers in message maps, walking from the object's own map through each base map until a
 * null base ends the walk; the first matching entry wins.
 */
#include "platform/framework/CCmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT notifyCode)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageMapEntry& entry = map->entries[i];
            // The id range is inclusive, so one entry can serve a run of controls.
            if (entry.message == WM_COMMAND && entry.notifyCode == notifyCode && id >= entry.firstId &&
                id <= entry.lastId) {
                entry.invoke(*this, 0, 0);
                return TRUE;
            }
        }
    }
    return FALSE;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base)
        for (std::size_t i = 0; i < map->count; ++i)
            if (map->entries[i].message == message)
                return &map->entries[i];
    return nullptr;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // No base: every chain ends here.
    static const MessageMap map(nullptr);
    return &map;
}
