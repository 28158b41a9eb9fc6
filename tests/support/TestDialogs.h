#pragma once

// The dialog templates that the tests of the framework and of the Qt host
// both build their own resources from: a main window with a menu bar, a
// modeless tool window and a modal box.

#include <utility>
#include <vector>

#include "platform/framework/Constants.h"
#include "platform/framework/ResourceSet.h"

namespace test_dialogs {

// A main window, 200 dialog units wide, with a caption, a system menu, a
// minimize box and the menu bar `menuId`.
inline platform::DialogTemplate MainDialog(UINT id, const char* caption, UINT menuId, int height,
                                           std::vector<platform::ControlTemplate> controls)
{
    return {id,
            platform::TemplateFormat::Extended,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
            0,
            0, 0, 200, height,
            caption,
            menuId,
            {},
            std::move(controls)};
}

inline platform::ControlTemplate OkButton(int x, int y)
{
    return {platform::WindowClass::Button, IDOK, "OK", x, y, 40, 14,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON};
}

// A modeless tool window at its owner's client origin moved by (10, 20),
// with an OK button and then `controls`; `frameStyle` adds to its style
// (WS_THICKFRAME makes it resizable).
inline platform::DialogTemplate ToolDialog(UINT id, DWORD frameStyle,
                                           std::vector<platform::ControlTemplate> controls = {})
{
    controls.insert(controls.begin(), OkButton(10, 30));
    return {id,
            platform::TemplateFormat::Extended,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT | frameStyle,
            0,
            10, 20, 100, 50,
            "Tool",
            0,
            {},
            std::move(controls)};
}

// A modal box, centred, with an OK button.
inline platform::DialogTemplate BoxDialog(UINT id)
{
    return {id,
            platform::TemplateFormat::Standard,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
            0,
            0, 0, 100, 40,
            "Box",
            0,
            {},
            {OkButton(50, 20)}};
}

}  // namespace test_dialogs
