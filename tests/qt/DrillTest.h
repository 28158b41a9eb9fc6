#pragma once

// The fixture of the tests that drive the whole program through its Qt
// widgets, offscreen. Each run works in a temporary directory that holds a
// copy of the SAT100 word list, never in the repository's data/.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "app/QuizApp.h"
#include "platform/model/Window.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/QtHost.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "tests/qt/ShownTopLevel.h"
#include "tests/support/TemporaryCurrentFolder.h"

inline CQuizDlg* MainDialog()
{
    return dynamic_cast<CQuizDlg*>(theApp.m_pMainWnd);
}

inline platform::DialogFrame* FrameOf(const platform::Window& dialog)
{
    return static_cast<platform::DialogFrame*>(platform::QtHost::PeerOf(dialog));
}

template <typename Widget = QWidget>
inline Widget* Control(int id)
{
    return dynamic_cast<Widget*>(platform::QtHost::PeerOf(*MainDialog()->m_hWnd->ChildById(id)));
}

class DrillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(std::filesystem::path(WORDLOOM_DATA_DIR) / "SAT100.TXT", m_dir / "SAT100.TXT",
                      std::filesystem::copy_options::overwrite_existing);
    }
    // Runs the program with `drive` acting inside its main loop, as the
    // learner would; a watchdog ends a run that hangs.
    int RunProgram(const std::function<void()>& drive)
    {
        QTimer::singleShot(0, drive);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            if (QMessageBox* box = ShownTopLevel<QMessageBox>())
                box->accept();
            if (CQuizDlg* dlg = MainDialog())
                dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        watchdog.start(30000);
        char name[] = "wloom";
        char* argv[] = {name, nullptr};
        const int status = AfxWinMain(1, argv);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return status;
    }

    // Runs the program with `drive` acting on its main window once that is
    // shown, the dialog and its frame handed over.
    int RunOnMainWindow(const std::function<void(CQuizDlg* dlg, platform::DialogFrame* frame)>& drive)
    {
        return RunProgram([&] {
            CQuizDlg* dlg = MainDialog();
            ASSERT_TRUE(dlg);
            platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
            drive(dlg, frame);
        });
    }

    TemporaryCurrentFolder m_folder{"wordloom-drill"};
    const std::filesystem::path& m_dir = m_folder.Path();
};
