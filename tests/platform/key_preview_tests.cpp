// The dialog manager offers every key to the object of the focused window's
// dialog first (PreTranslateMessage): as the message the desktop would
// queue, with GetKeyState telling the modifiers held; a key the object takes
// goes no further.

#include <functional>

#include "PlatformTest.h"
#include "platform/model/TopLevelWindows.h"

using namespace test_ids;
using platform::Key;
using platform::Modifiers;

namespace {

// Records each key it is offered, with the modifiers held, and takes those it is told to.
class PreviewDlg : public SampleDlg {
public:
    // One record per offered key: the message as the dialog manager built it, plus whether Ctrl
    // and Alt read as held at that moment.
    struct Seen {
        HWND hwnd;
        UINT message;
        WPARAM key;
        LPARAM lParam;
        bool ctrl;
        bool alt;
    };
    std::vector<Seen> seen;
    WPARAM takes = 0;

    // GetKeyState is negative while a key is down, so the modifiers are sampled during the offer
    // itself. Returning true when wParam equals takes marks the key consumed, and a takes of 0
    // matches none of the key codes used here.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        seen.push_back({pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam, GetKeyState(VK_CONTROL) < 0,
                        GetKeyState(VK_MENU) < 0});
        return pMsg->wParam == takes;
    }
};

// Every test starts with the dialog created and the focus on Apply, so keys are addressed to that
// control.
class KeyPreviewTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
        platform::SetFocus(&Item(dlg, IDC_APPLY));
    }

    PreviewDlg dlg;
};

// A letter arrives as its capital's key code and a keypad digit as VK_NUMPAD0 plus the digit. Alt
// turns the message into WM_SYSKEYDOWN and sets bit 29 of lParam.
TEST_F(KeyPreviewTest, EachKeyIsOfferedAsTheDesktopWouldQueueIt)
{
    struct Case {
        const char* what;
        std::function<void(platform::Window&)> press;
        UINT message;
        WPARAM key;
        bool ctrl;
        bool alt;
    };
    const Case cases[] = {
        {"Tab", [](platform::Window& w) { platform::PressKey(w, Key::Tab); }, WM_KEYDOWN, VK_TAB, false, false},
        {"Enter", [](platform::Window& w) { platform::PressKey(w, Key::Enter); }, WM_KEYDOWN, VK_RETURN, false, false},
        {"a digit", [](platform::Window& w) { platform::PressCharacter(w, '3'); }, WM_KEYDOWN, '3', false, false},
        {"a keypad digit",
         [](platform::Window& w) { platform::PressCharacter(w, '7', Modifiers::None, platform::KeyPlace::Keypad); },
         WM_KEYDOWN, VK_NUMPAD0 + 7, false, false},
        {"a letter, by its capital", [](platform::Window& w) { platform::PressCharacter(w, 'q'); }, WM_KEYDOWN, 'Q',
         false, false},
        {"Ctrl+digit", [](platform::Window& w) { platform::PressCharacter(w, '2', Modifiers::Ctrl); }, WM_KEYDOWN,
         '2', true, false},
        {"Alt+letter", [](platform::Window& w) { platform::PressCharacter(w, 'z', Modifiers::Alt); },
         WM_SYSKEYDOWN, 'Z', false, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that exactly one offer is expected per press.
        dlg.seen.clear();
        platform::Window* focus = platform::GetFocus();
        c.press(*focus);
        ASSERT_EQ(dlg.seen.size(), 1u) << c.what;
        const PreviewDlg::Seen& seen = dlg.seen[0];
        EXPECT_EQ(seen.hwnd, focus) << c.what << ": meant for the focused control";
        EXPECT_EQ(seen.message, c.message) << c.what;
        EXPECT_EQ(seen.key, c.key) << c.what;
        EXPECT_EQ(seen.ctrl, c.ctrl) << c.what;
        EXPECT_EQ(seen.alt, c.alt) << c.what;
        EXPECT_EQ((seen.lParam & (1 << 29)) != 0, c.alt) << c.what << ": the context bit says Alt";
        EXPECT_EQ(GetKeyState(VK_CONTROL), 0) << c.what << ": nothing is held once the key is handled";
        EXPECT_EQ(GetKeyState(VK_MENU), 0) << c.what;
        // A press such as Tab moves the focus, so Apply gets it back before the next case.
        platform::SetFocus(&Item(dlg, IDC_APPLY));
    }
}

// A taken key does none of its usual work: Tab leaves the focus where it was, and Alt+A presses no
// control. With takes reset to 0, Tab moves the focus again.
TEST_F(KeyPreviewTest, AKeyTheDialogTakesGoesNoFurther)
{
    dlg.takes = VK_TAB;
    EXPECT_TRUE(platform::PressKey(*dlg.m_hWnd, Key::Tab));
    EXPECT_EQ(platform::GetFocus(), &Item(dlg, IDC_APPLY)) << "Tab did not move the focus";

    dlg.takes = 'A';
    EXPECT_TRUE(platform::PressCharacter(*dlg.m_hWnd, 'a', Modifiers::Alt));
    EXPECT_TRUE(dlg.log.empty()) << "Alt+A pressed nothing";

    dlg.takes = 0;
    platform::PressKey(*dlg.m_hWnd, Key::Tab);
    EXPECT_NE(platform::GetFocus(), &Item(dlg, IDC_APPLY)) << "a key left alone does its work";
}

// A character without a key code of its own, such as '#', is not offered, and once the dialog is
// disabled neither a digit nor Enter is offered.
TEST_F(KeyPreviewTest, KeysWithoutAKeyCodeOrForADisabledDialogAreNotOffered)
{
    platform::PressCharacter(*dlg.m_hWnd, '#');
    EXPECT_TRUE(dlg.seen.empty()) << "a sign has no key code of its own";

    dlg.EnableWindow(FALSE);
    platform::PressCharacter(*dlg.m_hWnd, '1');
    platform::PressKey(*dlg.m_hWnd, Key::Enter);
    EXPECT_TRUE(dlg.seen.empty()) << "a disabled dialog takes no keys";
}

}  // namespace
