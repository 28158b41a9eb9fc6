/*
 * Gives the platform tests a sample dialog, an application object and a fixture. SampleDlg and
 * TestApp push one line into their `log` vectors for each handler that runs, so a test can compare
 * the whole vector against the exact calls and their order. The fixture resets the headless host
 * before and after every test and gives the application a module path. At the end it destroys
 * every remaining top-level window, so no window outlives its test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestResources.h"
#include "platform/model/DialogBuilder.h"
#include "platform/model/DialogManager.h"
#include "platform/framework/Framework.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/model/Menu.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"

// The sample dialog, logging what reaches its handlers.
class SampleDlg : public CDialog {
public:
    // Opens the IDD_SAMPLE template; with no parent given, the dialog has no owner.
    explicit SampleDlg(CWnd* parent = nullptr) : CDialog(test_ids::IDD_SAMPLE, parent) {}

    std::vector<std::string> log;
    CString m_strName;
    CEdit m_editName;

protected:
    // Attaches m_editName to the edit control, then moves the edit's text between the control and
    // m_strName under the same id.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, test_ids::IDC_NAME, m_editName);
        DDX_Text(pDX, test_ids::IDC_NAME, m_strName);
    }
    // Logs before calling the base, so "OnOK" is recorded even though the base then ends the
    // dialog.
    void OnOK() override
    {
        log.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        log.push_back("OnCancel");
        CDialog::OnCancel();
    }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

private:
    // Reads the check state while handling the notification, so "red, checked" shows that the
    // click checked the button before notifying.
    void OnRed() { log.push_back(IsDlgButtonChecked(test_ids::IDC_RED) ? "red, checked" : "red, unchecked"); }
    void OnApply() { log.push_back("apply"); }
    // Has its own log text so a test can prove that a second handler for the same command never
    // runs.
    void OnApplyShadowed() { log.push_back("second apply entry"); }
    void OnViewOne() { log.push_back("view one"); }
    void OnQuit() { log.push_back("quit"); }
    LRESULT OnToolGone(WPARAM, LPARAM)
    {
        log.push_back("tool gone");
        return 0;
    }
    // Logs the id, then Default() carries on with the system command; for SC_CLOSE the tests
    // expect "OnCancel" to follow.
    void OnSysCommand(UINT id, LPARAM)
    {
        log.push_back("syscommand " + std::to_string(id));
        Default();
    }
};

// Sent by a tool window to its owner as it goes.
constexpr UINT WM_TOOL_GONE = WM_APP + 5;

class TestApp : public CWinApp {
public:
    std::vector<std::string> log;

protected:
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

private:
    // The "app:" prefix tells a command handled by the application apart from one handled by a
    // dialog.
    void OnNobody() { log.push_back("app: nobody"); }
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Headless().Reset();
        app.SetModulePath("/opt/sample/sampler");
    }
    void TearDown() override
    {
        // Destroying a window frees the windows it owns too: take one at a time.
        while (!platform::TopLevelWindows().empty())
            platform::DestroyWindow(*platform::TopLevelWindows().front());
        // A second reset after the windows are gone leaves the next test a fresh host, including
        // its beep count.
        platform::Headless().Reset();
    }

    // Finds a control of a dialog by its id, through the dialog's platform window.
    platform::Window& Item(CWnd& dialog, int id) { return *dialog.m_hWnd->ChildById(id); }
    platform::HeadlessHost& host() { return platform::Headless(); }

    TestApp app;
};
