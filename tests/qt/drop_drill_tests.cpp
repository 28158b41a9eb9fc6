// Lists dropped from the desktop on the main window, through Qt's drag and
// drop events, offscreen: one file opens as SAT100 opens its list; several
// files, a folder, or a drop while the About box runs change nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/model/TopLevelWindows.h"
#include "tests/qt/DrillTest.h"

namespace {

namespace fs = std::filesystem;

void WriteList(const fs::path& file, const std::string& title)
{
    std::ofstream out(file, std::ios::binary);
    out << title << "\r\n";
    for (int n = 1; n < 19; ++n)
        out << "\r\n";
    for (int pair = 1; pair <= 6; ++pair)
        out << "word " << pair << "\r\nmeaning " << pair << "\r\n";
}

// Drags the files over the window's point `where` and drops them there, as
// Qt hands on a drop from the desktop's file manager. Whether the window
// took the drop.
bool DropOn(QWidget& frame, const QPoint& where, const std::vector<fs::path>& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    data.setUrls(urls);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.windowHandle(), &enter);
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.windowHandle(), &drop);
    return enter.isAccepted() && drop.isAccepted();
}

platform::Window* NewestWindow(int templateId)
{
    platform::Window* newest = nullptr;
    for (platform::Window* w : platform::TopLevelWindows())
        if (w->Id() == templateId && !w->IsDestroyed())
            newest = w;
    return newest;
}

TEST_F(DrillTest, AListDroppedOnTheMainWindowOpensAsSat100OpensItsList)
{
    const fs::path verbs = m_dir / "verbes français.txt";
    WriteList(verbs, "Verbes français");
    WriteList(m_dir / "noms.txt", "Noms");
    fs::create_directory(m_dir / "Listes");
    const QString closed = QStringLiteral("Wordloom 1.0");
    struct Drop {
        const char* what;
        std::vector<fs::path> paths;
        QString caption;
    };
    const std::vector<Drop> drops = {
        {"two files", {verbs, m_dir / "noms.txt"}, closed},
        {"a folder", {m_dir / "Listes"}, closed},
        {"one file", {verbs}, QStringLiteral("Wordloom 1.0 - [Verbes français]")},
    };
    std::vector<QString> captions;
    QString captionUnderAbout;
    QString infoTitle;
    QString question;

    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        // Over the question line: the drop reaches the window through its controls.
        const QPoint where = Control(IDC_QUESTION)->mapTo(frame, QPoint(2, 2));

        QTimer::singleShot(0, [&] {
            if (platform::Window* about = NewestWindow(IDD_ABOUT_BOX)) {
                DropOn(*frame, where, {verbs});
                captionUnderAbout = frame->windowHandle()->title();
                QTest::keyClick(FrameOf(*about), Qt::Key_Escape);
            }
        });
        dlg->SendMessage(WM_COMMAND, ID_HELP_ABOUT, 0);

        for (const Drop& drop : drops) {
            EXPECT_TRUE(DropOn(*frame, where, drop.paths)) << drop.what << ": the window takes local files";
            captions.push_back(frame->windowHandle()->title());
        }
        if (platform::Window* info = NewestWindow(IDD_INFO))
            infoTitle = FrameOf(*info)->windowTitle();
        question = Control<QLabel>(IDC_QUESTION)->text();
        QTest::keyClick(frame->focusWidget() ? frame->focusWidget() : frame, Qt::Key_Escape);
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(captionUnderAbout, closed) << "a drop while the About box runs";
    ASSERT_EQ(captions.size(), drops.size());
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_EQ(captions[i], drops[i].caption) << drops[i].what;
    EXPECT_EQ(infoTitle, QStringLiteral("Verbes français"));
    EXPECT_TRUE(question.startsWith(QStringLiteral("word "))) << question.toStdString();
}

}  // namespace
