#pragma once

// The fixture of the Qt host's tests: a dialog of our own (HostTestResources)
// shown through real Qt widgets, with helpers that find a window's widgets.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "HostTestResources.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/QtHost.h"

using namespace host_ids;

// The host dialog, logging what reaches its handlers. Cancel and OK only
// log, so that the dialog stays open and shows whether Qt closed it.
class HostDlg : public CDialog {
public:
    HostDlg() : CDialog(IDD_HOST) {}

    std::vector<std::string> log;

protected:
    void OnOK() override { log.push_back("ok"); }
    void OnCancel() override { log.push_back("cancel"); }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static const MessageMapEntry entries[] = {
            ClickedEntry<&HostDlg::OnManual>(IDC_MANUAL),
            ClickedEntry<&HostDlg::OnApply>(IDC_APPLY),
            ClickedEntry<&HostDlg::OnLiteral>(IDC_LITERAL),
            CommandEntry<&HostDlg::OnWord>(ID_WORD),
            CommandEntry<&HostDlg::OnMeaning>(ID_MEANING),
        };
        static const MessageMap map(CDialog::GetThisMessageMap(), entries);
        return &map;
    }

private:
    void OnManual() { log.push_back(IsDlgButtonChecked(IDC_MANUAL) ? "manual, checked" : "manual, unchecked"); }
    void OnApply() { log.push_back("apply"); }
    void OnLiteral() { log.push_back("literal"); }
    void OnWord() { GetMenu()->CheckMenuRadioItem(ID_WORD, ID_MEANING, ID_WORD, MF_BYCOMMAND); }
    void OnMeaning() { GetMenu()->CheckMenuRadioItem(ID_WORD, ID_MEANING, ID_MEANING, MF_BYCOMMAND); }
};

inline platform::DialogFrame& FrameOf(CWnd& dialog)
{
    return *static_cast<platform::DialogFrame*>(platform::QtHost::PeerOf(*dialog.m_hWnd));
}

template <typename Widget = QWidget>
inline Widget* PeerOf(CWnd& dialog, int id)
{
    return dynamic_cast<Widget*>(platform::QtHost::PeerOf(*dialog.m_hWnd->ChildById(id)));
}

inline platform::BaseUnits Units()
{
    return platform::MeasureBaseUnits(platform::DialogFont(platform::FontSpec{}));
}

inline QRect Pixels(int x, int y, int cx, int cy)
{
    const platform::BaseUnits u = Units();
    const int left = MulDiv(x, u.x, 4);
    const int top = MulDiv(y, u.y, 8);
    return QRect(QPoint(left, top), QPoint(MulDiv(x + cx, u.x, 4) - 1, MulDiv(y + cy, u.y, 8) - 1));
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.m_pMainWnd = &dlg;
        ASSERT_TRUE(dlg.Create(IDD_HOST));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FrameOf(dlg)));
    }
    void TearDown() override
    {
        for (platform::Window* w : platform::TopLevelWindows())
            platform::DestroyWindow(*w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::Window& Model(int id) { return *dlg.m_hWnd->ChildById(id); }
    // Delivers what Qt queued, such as the host's second look at the focus.
    static void Settle() { QCoreApplication::processEvents(); }

    CWinApp app;
    HostDlg dlg;
};
