// The resources compiled into the program, read back from the real windows
// the system's dialog manager builds from them: every dialog and control as
// the resource data states it, the main window's size, the menu, the string,
// the icon and the version.

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/Framework.h"
#include "platform/framework/ResourceSet.h"
#include "resources/resource.h"

namespace {

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct ClassName {
    platform::WindowClass windowClass;
    const char* name;
};
constexpr ClassName ClassNames[] = {
    {platform::WindowClass::Button, "Button"},
    {platform::WindowClass::Static, "Static"},
    {platform::WindowClass::Edit, "Edit"},
};

std::string NameOf(platform::WindowClass windowClass)
{
    for (const ClassName& known : ClassNames)
        if (known.windowClass == windowClass)
            return known.name;
    return "?";
}

// A dialog built by the system from the compiled template, with no object.
class CompiledDialog {
public:
    explicit CompiledDialog(UINT id)
        : m_hWnd(CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr, &IgnoreMessages, 0))
    {
    }
    ~CompiledDialog()
    {
        if (m_hWnd)
            DestroyWindow(m_hWnd);
    }
    CompiledDialog(const CompiledDialog&) = delete;
    CompiledDialog& operator=(const CompiledDialog&) = delete;
    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

// Each dialog in the resource set is built from its compiled template, and its children are walked
// in Z order, starting at GW_CHILD and going by GW_HWNDNEXT, against the template's control list.
// The system creates controls in template order, so a child out of place fails the class or ID
// check of that step.
TEST(CompiledResources, EveryDialogHasItsControlsInTemplateOrderWithTheirStylesTextsAndPlaces)
{
    for (const platform::DialogTemplate& dialog : AppResources().dialogs) {
        SCOPED_TRACE("dialog " + std::to_string(dialog.id));
        CompiledDialog built(dialog.id);
        ASSERT_TRUE(built.Handle());
        const HWND window = built.Handle();
        EXPECT_EQ(TextOf(window), dialog.caption);
        // The system shows the window itself, after it is built, when it
        // should. It adds WS_CLIPSIBLINGS to every captioned window and the
        // 3-D look to every dialog.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)) & ~WS_VISIBLE,
                  (dialog.style & ~WS_VISIBLE) | WS_CLIPSIBLINGS | DS_3DLOOK);
        // Controls whose template ID is -1 read back as 0xFFFF only from a standard template,
        // whose IDs are 16 bits wide.
        const bool extended = dialog.format == platform::TemplateFormat::Extended;

        HWND child = GetWindow(window, GW_CHILD);
        for (const platform::ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(std::string("control \"") + control.text + "\" " + std::to_string(control.id));
            // Fewer windows than controls ends the dialog's walk here, since the later GetWindow
            // calls would start from a null child.
            ASSERT_TRUE(child);
            char className[32] = {};
            GetClassNameA(child, className, sizeof className);
            EXPECT_EQ(lstrcmpiA(className, NameOf(control.windowClass).c_str()), 0) << className;
            // A standard template holds 16-bit identifiers, an extended one 32-bit.
            EXPECT_EQ(GetDlgCtrlID(child), control.id == -1 && !extended ? 0xFFFF : control.id);
            // Our BS_NOPREFIX bit, like every other, reaches the real control.
            // The 3-D look draws an edit's border as a sunken client edge, and
            // every control gets WS_EX_NOPARENTNOTIFY; a modal frame comes
            // with a raised window edge.
            const bool sunken = control.windowClass == platform::WindowClass::Edit && (control.style & WS_BORDER);
            // The expected style adds WS_CHILD whether or not the template states it, and drops
            // WS_BORDER from a bordered edit. For example, an edit with WS_BORDER is expected with
            // no WS_BORDER bit.
            EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE)),
                      (control.style | WS_CHILD) & ~(sunken ? WS_BORDER : 0));
            // WS_EX_NOPARENTNOTIFY is masked off the read value only, so a template that sets it
            // still fails the check. A bordered edit with no extended style is expected with
            // WS_EX_CLIENTEDGE alone.
            EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(child, GWL_EXSTYLE)) & ~WS_EX_NOPARENTNOTIFY,
                      control.exStyle | (sunken ? WS_EX_CLIENTEDGE : 0) |
                          ((control.exStyle & WS_EX_DLGMODALFRAME) ? WS_EX_WINDOWEDGE : 0));
            // Controls that carry an image are not compared by text.
            if (!control.imageId) {
                EXPECT_EQ(TextOf(child), control.text);
            }

            // Position and size are scaled each on its own (an image static
            // takes its image's size).
            RECT scaled = {control.x, control.y, control.cx, control.cy};
            // The RECT holds cx and cy in its right and bottom fields, so MapDialogRect turns them
            // into a width and height in pixels, not edges. With IDD_QUIZ's base units of 6 by 13
            // pixels, cx 40 becomes 40*6/4 = 60.
            MapDialogRect(window, &scaled);
            RECT actual;
            GetWindowRect(child, &actual);
            // GetWindowRect gives screen coordinates. Mapping both corners from the desktop to the
            // dialog puts them in client coordinates, the frame MapDialogRect's position uses.
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&actual), 2);
            EXPECT_EQ(actual.left, scaled.left);
            EXPECT_EQ(actual.top, scaled.top);
            if (control.imageId == 0) {
                EXPECT_EQ(actual.right - actual.left, scaled.right);
                EXPECT_EQ(actual.bottom - actual.top, scaled.bottom);
            }
            child = GetWindow(child, GW_HWNDNEXT);
        }
        // After the last template control the walk must have reached the end of the children.
        EXPECT_FALSE(child) << "no control beyond the template's";
    }
}

TEST(CompiledResources, TheMainWindowMeasuresItsFontAndIs575By302Pixels)
{
    CompiledDialog built(IDD_QUIZ);
    // Mapping 4 by 8 dialog units yields the horizontal and vertical base units in pixels, which
    // depend on the template's font.
    RECT units = {0, 0, 4, 8};
    MapDialogRect(built.Handle(), &units);
    EXPECT_EQ(units.right, 6) << "MS Sans Serif 8 at 96 DPI";
    EXPECT_EQ(units.bottom, 13);
    RECT client;
    GetClientRect(built.Handle(), &client);
    EXPECT_EQ(client.right - client.left, 575);
    EXPECT_EQ(client.bottom - client.top, 302);
}

TEST(CompiledResources, TheLogoIsShownAtItsOwnSize)
{
    CompiledDialog built(IDD_QUIZ);
    HWND logo = nullptr;
    // Should several SS_BITMAP statics exist, the last in Z order is the one checked.
    for (HWND child = GetWindow(built.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            logo = child;
    ASSERT_TRUE(logo);
    const HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendMessageA(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(bitmap);
    BITMAP shown = {};
    // GetObjectA fills the BITMAP with the image's own dimensions, independent of the static's
    // window size.
    GetObjectA(bitmap, sizeof shown, &shown);
    EXPECT_EQ(shown.bmWidth, 101);
    EXPECT_EQ(shown.bmHeight, 95);
}

TEST(CompiledResources, MenuStringIconAndVersionAreThere)
{
    const HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_QUIZ_MENU));
    ASSERT_TRUE(menu);
    struct Item {
        UINT command;
        const char* text;
        UINT state;
    };
    const Item items[] = {
        {ID_FILE_OPEN_DATABASE, "&Open Database", MF_ENABLED},
        {ID_FILE_CLOSE_DATABASE, "&Close Database", MF_GRAYED},
        {ID_FILE_EXIT, "&Exit", MF_ENABLED},
        {ID_SET_WORD_TO_MEANING, "&Word to Meaning", MF_ENABLED},
        {ID_SET_MEANING_TO_WORD, "&Meaning to Word", MF_ENABLED},
        {ID_HELP_HOW_TO_USE, "&How to use this?", MF_ENABLED},
        {ID_HELP_ABOUT, "&About Wordloom", MF_ENABLED},
    };
    for (const Item& item : items) {
        char text[64] = {};
        // MF_BYCOMMAND also finds commands inside popup menus, so the items need no path through
        // the menu bar. The text keeps its ampersand marks.
        GetMenuStringA(menu, item.command, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, item.text);
        // The whole state word is compared, so an extra checked or other flag fails the item.
        EXPECT_EQ(GetMenuState(menu, item.command, MF_BYCOMMAND), item.state) << item.text;
    }
    DestroyMenu(menu);

    CString about;
    EXPECT_TRUE(about.LoadString(IDS_ABOUT_ITEM));
    EXPECT_EQ(about, "&About WLOOM...");
    // The test expects a failed load to empty a string that held text before.
    CString missing = "stale";
    EXPECT_FALSE(missing.LoadString(999));
    EXPECT_EQ(missing, "");

    struct IconSize {
        int size;
    };
    for (const IconSize icon : {IconSize{32}, IconSize{16}}) {
        const HICON loaded = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QUIZ), IMAGE_ICON, icon.size, icon.size, 0));
        ASSERT_TRUE(loaded) << icon.size;
        ICONINFO info = {};
        // GetIconInfo creates a mask and a color bitmap for the caller, which are deleted right
        // after the check.
        ASSERT_TRUE(GetIconInfo(loaded, &info));
        BITMAP mask = {};
        GetObjectA(info.hbmMask, sizeof mask, &mask);
        // Only the mask's width is compared with the requested size.
        EXPECT_EQ(mask.bmWidth, icon.size);
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
        DestroyIcon(loaded);
    }

    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    DWORD ignored = 0;
    // A size of 0 on failure gives an empty buffer, which the next assertion rejects before
    // GetFileVersionInfoA is called.
    std::string version(GetFileVersionInfoSizeA(path, &ignored), '\0');
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, static_cast<DWORD>(version.size()), version.data()));
    for (const platform::VersionString& entry : AppResources().version.strings) {
        char* value = nullptr;
        UINT length = 0;
        // The block name is a language and code page in hex. The code page half, 04b0, is the 1200
        // that the translation check further down expects.
        const std::string key = std::string("\\StringFileInfo\\040904b0\\") + entry.key;
        ASSERT_TRUE(VerQueryValueA(version.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << entry.key;
        EXPECT_STREQ(value, entry.value);
    }
    WORD* translation = nullptr;
    UINT length = 0;
    // Translation holds pairs of WORDs, a language first and then a code page. Only the first pair
    // is read.
    ASSERT_TRUE(VerQueryValueA(version.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);
}

}  // namespace
