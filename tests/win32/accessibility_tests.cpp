// The main window as a screen reader reads it on Windows: Microsoft Active
// Accessibility's objects for the dialog and its controls, which the system
// makes from the windows' classes, styles and texts. The buttons and
// statics are named by their texts; an edit is named by its contents under
// Wine, so the answer box is not read here.

#include "QuizTest.h"

#include <oleacc.h>

#include <string>

namespace quiz_test {
namespace {

struct Read {
    HRESULT result = E_FAIL;
    bool found = false;
    std::string name;
    long role = 0;
};

Read ReadAccessible(HWND window)
{
    Read read;
    IAccessible* object = nullptr;
    read.result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object));
    if (FAILED(read.result) || !object)
        return read;
    read.found = true;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
        std::string text(bytes > 0 ? bytes - 1 : 0, '\0');
        WideCharToMultiByte(CP_UTF8, 0, name, -1, text.data(), bytes, nullptr, nullptr);
        read.name = text;
        SysFreeString(name);
    }
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    object->Release();
    return read;
}

using AccessibilityTest = QuizTest;

TEST_F(AccessibilityTest, ControlsShowTheirNamesAndRoles)
{
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    WriteFile(folder / "SAT100.TXT", DatabaseText("Numbers", NumberedPairs(6)));
    Command(IDC_SAT100);
    const struct {
        int id;
        const char* name;  // nullptr: the name depends on the question.
        long role;
    } cases[] = {
        // The system names a button by its text without the mnemonic mark;
        // the blank the template leaves after "&Quit" stays.
        {IDCANCEL, "Quit ", ROLE_SYSTEM_PUSHBUTTON},
        {IDC_WORD_TO_MEANING, "Word to Meaning", ROLE_SYSTEM_RADIOBUTTON},
        {IDC_MEANING_TO_WORD, "Meaning to Word", ROLE_SYSTEM_RADIOBUTTON},
        {IDC_OPTION1, nullptr, ROLE_SYSTEM_RADIOBUTTON},
        {IDC_OPTION5, nullptr, ROLE_SYSTEM_RADIOBUTTON},
        {IDC_QUESTION, nullptr, ROLE_SYSTEM_STATICTEXT},
        {IDC_GO, "GO!!", ROLE_SYSTEM_PUSHBUTTON},
        {IDC_NEXT, "Next >>", ROLE_SYSTEM_PUSHBUTTON},
        {IDC_SAT100, "SAT100", ROLE_SYSTEM_PUSHBUTTON},
        {IDC_GRE1265, "GRE1265", ROLE_SYSTEM_PUSHBUTTON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const HWND control = dlg.GetDlgItem(c.id)->m_hWnd;
        const Read read = ReadAccessible(control);
        ASSERT_TRUE(read.found) << std::hex << read.result;
        // Wine gives every control the generic client role; Windows gives
        // each class its own, which is checked where the system tells it.
        if (read.role != ROLE_SYSTEM_CLIENT) {
            EXPECT_EQ(read.role, c.role);
        }
        EXPECT_EQ(read.name, c.name ? std::string(c.name) : Text(c.id).str()) << "the name given, else the text shown";
    }
    const Read window = ReadAccessible(dlg.m_hWnd);
    ASSERT_TRUE(window.found);
    if (window.role != ROLE_SYSTEM_CLIENT) {
        EXPECT_EQ(window.role, ROLE_SYSTEM_DIALOG);
    }
    EXPECT_EQ(window.name, Caption().str());
    CoUninitialize();
}

}  // namespace
}  // namespace quiz_test
