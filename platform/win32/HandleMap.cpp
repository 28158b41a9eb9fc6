/*
 * Keeps two process-wide maps, created on first use: window handles to WindowRecords and menu
 * handles to MenuRecords. Object answers for a window with the attached object, or else with an
 * owned wrapper made on demand. Attach and Detach set and clear the attached pointer together with
 * the object's m_hWnd. Each record carries the top-level root it goes with, so ForgetTree can drop
 * every window and menu record of that root at once, clearing m_hWnd of the attached objects.
 */
#include "platform/win32/HandleMap.h"

#include "platform/win32/WindowText.h"

#include <unordered_map>

#include "platform/framework/CMenu.h"
#include "platform/framework/CWnd.h"

namespace platform::win32 {

namespace {

struct MenuRecord {
    std::unique_ptr<CMenu> wrapper;
    // The top-level window that showed the menu; ForgetTree frees the wrapper by this.
    HWND root = nullptr;
};

// Elements of an unordered_map keep their addresses while others come and go.
std::unordered_map<HWND, WindowRecord>& Windows()
{
    static std::unordered_map<HWND, WindowRecord> windows;
    return windows;
}

std::unordered_map<HMENU, MenuRecord>& Menus()
{
    static std::unordered_map<HMENU, MenuRecord> menus;
    return menus;
}

WindowRecord& RecordFor(HWND hWnd)
{
    WindowRecord& record = Windows()[hWnd];
    // The root is looked up once, when operator[] has just made the record.
    if (!record.root)
        record.root = GetAncestor(hWnd, GA_ROOT);
    return record;
}

// Handles are reused: a record whose window is gone, for a top-level window
// the framework never saw go, must not answer for a new window.
void DropStaleRecords()
{
    for (auto it = Windows().begin(); it != Windows().end();) {
        // Records with an attached object stay, so that object's Detach and destructor still find
        // them.
        if (!IsWindow(it->first) && !it->second.attached)
            it = Windows().erase(it);
        else
            ++it;
    }
}

}  // namespace

WindowRecord* HandleMap::Find(HWND hWnd)
{
    const auto found = Windows().find(hWnd);
    return found == Windows().end() ? nullptr : &found->second;
}

CWnd* HandleMap::Object(HWND hWnd)
{
    if (!hWnd || !IsWindow(hWnd))
        return nullptr;
    if (WindowRecord* record = Find(hWnd)) {
        if (record->attached)
            return record->attached;
        if (record->wrapper)
            return record->wrapper.get();
    } else {
        // The sweep runs only before a new record is made, which keeps dead windows from piling up
        // without scanning on every lookup.
        DropStaleRecords();
    }
    WindowRecord& record = RecordFor(hWnd);
    // A record with neither an attached object nor a wrapper, such as one left by Detach, also
    // gets a wrapper here.
    record.wrapper = std::make_unique<CWnd>();
    record.wrapper->m_hWnd = hWnd;
    return record.wrapper.get();
}

WindowRecord& HandleMap::Attach(HWND hWnd, CWnd& object)
{
    WindowRecord& record = RecordFor(hWnd);
    record.attached = &object;
    object.m_hWnd = hWnd;
    return record;
}

void HandleMap::Detach(CWnd& object)
{
    if (WindowRecord* record = Find(object.m_hWnd); record && record->attached == &object)
        record->attached = nullptr;
    object.m_hWnd = nullptr;
}

void HandleMap::ForgetTree(HWND root)
{
    for (auto it = Windows().begin(); it != Windows().end();) {
        WindowRecord& record = it->second;
        // The record of the root itself and every record whose root is it are removed.
        if (it->first != root && record.root != root) {
            ++it;
            continue;
        }
        if (record.attached)
            record.attached->m_hWnd = nullptr;
        it = Windows().erase(it);
    }
    for (auto it = Menus().begin(); it != Menus().end();)
        it = it->second.root == root ? Menus().erase(it) : std::next(it);
    ForgetWindowTexts(root);
}

CMenu* HandleMap::Menu(HMENU menu, HWND window)
{
    if (!menu)
        return nullptr;
    MenuRecord& record = Menus()[menu];
    if (!record.wrapper)
        record.wrapper = std::make_unique<CMenu>(menu);
    // The root is set again on each request, so a menu asked for through another window moves to
    // that window's tree.
    record.root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return record.wrapper.get();
}

CMenu* HandleMap::SubMenu(HMENU menu, const CMenu& parent)
{
    const auto found = Menus().find(parent.m_hMenu);
    // A submenu takes the root of its parent menu, or no root when the parent was never recorded.
    return Menu(menu, found == Menus().end() ? nullptr : found->second.root);
}

}  // namespace platform::win32
