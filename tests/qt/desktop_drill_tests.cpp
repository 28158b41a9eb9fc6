// The program on the learner's desktop, through its Qt widgets, offscreen:
// it writes nothing in the home folder, its group boxes frame their
// controls in every style, its captions show database titles as they are
// meant, and at every scale its windows keep their borders and stay on the
// screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/model/TopLevelWindows.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/GroupBox.h"
#include "tests/qt/DrillTest.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder under a folder, with the bytes of each file.
std::map<std::string, std::string> FolderContents(const fs::path& root)
{
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::string bytes = "(folder)";
        if (it->is_regular_file()) {
            std::ifstream in(it->path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        contents[fs::relative(it->path(), root).string()] = bytes;
    }
    return contents;
}

TEST_F(DrillTest, UsingTheOpenDialogWritesNothingInTheHomeFolder)
{
    // The test main points HOME and the XDG folders into an empty folder.
    const fs::path home = ::getenv("HOME");
    const auto before = FolderContents(home);
    EXPECT_TRUE(before.empty()) << "the test main gives an empty home folder";

    bool chosenThenCancelled = false;
    const int status = RunOnMainWindow([&](CQuizDlg*, platform::DialogFrame* frame) {
        QTimer::singleShot(0, [&] {
            auto* files = ShownTopLevel<platform::FileDialog>();
            if (!files)
                return;
            const QList<QListWidgetItem*> found =
                files->FileList().findItems(QStringLiteral("SAT100.TXT"), Qt::MatchExactly);
            if (!found.isEmpty()) {
                files->FileList().setCurrentItem(found.front());
                chosenThenCancelled = files->NameField().text() == QStringLiteral("SAT100.TXT");
            }
            files->reject();
        });
        frame->MenuBar()->actions()[0]->menu()->actions()[0]->trigger();
        QTest::keyClick(frame, Qt::Key_Escape);
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(chosenThenCancelled);
    EXPECT_EQ(FolderContents(home), before);
}

TEST_F(DrillTest, GroupBoxTitlesSitInTheTopLineAndTheirControlsInsideTheFrame)
{
    const int status = RunOnMainWindow([&](CQuizDlg* dlg, platform::DialogFrame* frame) {
        QTest::mouseClick(Control(IDC_SAT100), Qt::LeftButton);  // Every control shows.
        frame->activateWindow();

        for (const QString& styleName : QStyleFactory::keys()) {
            SCOPED_TRACE(styleName.toStdString());
            QApplication::setStyle(QStyleFactory::create(styleName));
            const QImage client = frame->Client().grab().toImage();
            client.save(QStringLiteral(WORDLOOM_SCREENSHOT_DIR "/group_boxes_%1.png").arg(styleName));
            int boxes = 0;
            for (const auto& box : dlg->m_hWnd->Children()) {
                if (!box->IsGroupBox())
                    continue;
                ++boxes;
                SCOPED_TRACE(box->Text());
                auto* peer = dynamic_cast<platform::GroupBox*>(platform::QtHost::PeerOf(*box));
                ASSERT_TRUE(peer);
                const QRect area = peer->geometry();
                const int titleHeight = peer->fontMetrics().height();

                // The right-hand line, followed down from the box's top edge,
                // starts at half the title's height: the top line runs there.
                const int column = area.right() - 1;
                const QRgb background = client.pixel(column, area.top());
                int lineRow = area.top();
                while (lineRow < area.bottom() && client.pixel(column, lineRow) == background)
                    ++lineRow;
                EXPECT_NEAR(lineRow - area.top(), titleHeight / 2, 1);

                // The controls the template puts inside the box sit inside its
                // lines and below its title.
                const RECT boxUnits = box->DialogUnitRect();
                for (const auto& control : dlg->m_hWnd->Children()) {
                    const RECT units = control->DialogUnitRect();
                    if (control == box || units.left < boxUnits.left || units.top < boxUnits.top ||
                        units.right > boxUnits.right || units.bottom > boxUnits.bottom)
                        continue;
                    const QRect placed = platform::QtHost::PeerOf(*control)->geometry();
                    SCOPED_TRACE(control->Id());
                    EXPECT_GE(placed.top(), area.top() + titleHeight) << "below the title";
                    EXPECT_GT(placed.left(), area.left() + 1);
                    EXPECT_LT(placed.right(), area.right() - 1);
                    EXPECT_LT(placed.bottom(), area.bottom() - 1);
                }
            }
            EXPECT_EQ(boxes, 4) << "Question, Answer, Problem Sets, Preloaded Databases";
        }
        QTest::keyClick(frame, Qt::Key_Escape);
    });
    EXPECT_EQ(status, 0);
}

TEST_F(DrillTest, CaptionsShowNoByteOrderMarkAndAnEmptyTitleStaysEmpty)
{
    struct Database {
        const char* file;
        const char* firstLine;
        QString caption;
        QString infoTitle;
    };
    const Database databases[] = {
        {"marked.txt", "\xEF\xBB\xBFMarked words", QStringLiteral("Wordloom 1.0 - [Marked words]"),
         QStringLiteral("Marked words")},
        {"untitled.txt", "", QStringLiteral("Wordloom 1.0 - []"), QString()},
    };
    for (const Database& database : databases) {
        std::ofstream out(m_dir / database.file, std::ios::binary);
        out << database.firstLine << "\r\n";
        for (int n = 1; n < 19; ++n)
            out << "\r\n";
        for (int pair = 1; pair <= 6; ++pair)
            out << "word " << pair << "\r\nmeaning " << pair << "\r\n";
    }
    struct Seen {
        QString caption;
        QString infoTitle;
        QString introduction;
    };
    std::vector<Seen> seen;

    const int status = RunOnMainWindow([&](CQuizDlg* dlg, platform::DialogFrame* frame) {
        for (const Database& database : databases) {
            QTimer::singleShot(0, [&] {
                if (auto* files = ShownTopLevel<platform::FileDialog>()) {
                    files->NameField().setText(QString::fromUtf8(database.file));
                    files->accept();
                }
            });
            frame->MenuBar()->actions()[0]->menu()->actions()[0]->trigger();
            Seen now{frame->windowHandle()->title(), QStringLiteral("(no information window)"), QString()};
            platform::Window* info = nullptr;  // The newest information window.
            for (platform::Window* w : platform::TopLevelWindows())
                if (w->Id() == static_cast<int>(IDD_INFO) && !w->IsDestroyed())
                    info = w;
            if (info) {
                now.infoTitle = FrameOf(*info)->windowTitle();
                now.introduction =
                    dynamic_cast<QPlainTextEdit*>(platform::QtHost::PeerOf(*info->ChildById(IDC_INFO_TEXT)))
                        ->toPlainText()
                        .section(u'\n', 0, 0);
            }
            seen.push_back(now);
            dlg->SendMessage(WM_COMMAND, ID_FILE_CLOSE_DATABASE, 0);  // Open is offered again.
        }
        QTest::keyClick(frame, Qt::Key_Escape);
    });

    EXPECT_EQ(status, 0);
    ASSERT_EQ(seen.size(), std::size(databases));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].caption, databases[i].caption);
        EXPECT_EQ(seen[i].infoTitle, databases[i].infoTitle);
        EXPECT_EQ(seen[i].introduction, databases[i].infoTitle) << "the introduction's first line shows the same";
    }
}

// A window fitted to a smaller screen (at a larger scale) is refitted when
// the screen changes: back at its whole size, without scroll bars.
TEST_F(DrillTest, AChangeOfTheScreenRefitsTheWindows)
{
    const int status = RunProgram([&] {
        platform::DialogFrame* frame = FrameOf(*MainDialog()->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();  // The fit once the window manager has told its decorations.
        const QSize whole = frame->size();
        ASSERT_EQ(whole, frame->WholeSize()) << "the offscreen screen has room for the whole window";
        const auto* scroll = frame->findChild<QScrollArea*>();

        frame->setFixedSize(whole.width() / 2, whole.height());  // As fitted to a screen half as wide.
        QCoreApplication::processEvents();
        EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());

        QScreen* screen = frame->screen();
        emit screen->geometryChanged(screen->geometry());
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->size() == whole; }, 60000)) << "refitted";
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());

        QTest::keyClick(frame, Qt::Key_Escape);
    });
    EXPECT_EQ(status, 0);
}

// ctest also runs this at QT_SCALE_FACTOR 1.5 and 2, where the offscreen
// screen is smaller than the main window.
TEST_F(DrillTest, AtEveryScaleTheAnswerBoxKeepsItsBorderAndTheWindowsStayOnTheScreen)
{
    const int status = RunOnMainWindow([&](CQuizDlg*, platform::DialogFrame* frame) {
        QTest::mouseClick(Control(IDC_SAT100), Qt::LeftButton);
        QCoreApplication::processEvents();

        // Every top-level window lies inside the work area, decorations and all.
        for (platform::Window* window : platform::TopLevelWindows()) {
            platform::DialogFrame* shown = FrameOf(*window);
            if (window->IsDestroyed() || !shown->isVisible())
                continue;
            const QRect area = shown->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(shown->frameGeometry()))
                << window->Text() << " at " << shown->frameGeometry().x() << "," << shown->frameGeometry().y() << " "
                << shown->frameGeometry().width() << "x" << shown->frameGeometry().height() << " in "
                << area.width() << "x" << area.height();

            // A scroll bar shows only in a direction that is short: where
            // the window already takes the whole work area, and the client
            // area is still larger than what shows of it.
            const auto* scroll = shown->findChild<QScrollArea*>();
            ASSERT_TRUE(scroll);
            const QSize whole = scroll->widget()->minimumSize();
            const QSize seen = scroll->viewport()->size();
            const QRect outer = shown->frameGeometry();
            EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(),
                      outer.width() == area.width() && whole.width() > seen.width())
                << window->Text() << ": " << whole.width() << " wide in " << seen.width() << ", window "
                << outer.width() << " in " << area.width();
            EXPECT_EQ(scroll->verticalScrollBar()->isVisible(),
                      outer.height() == area.height() && whole.height() > seen.height())
                << window->Text() << ": " << whole.height() << " tall in " << seen.height() << ", window "
                << outer.height() << " in " << area.height();
        }

        // The read-only answer box shows the dialog's background, so only its
        // border shows where it is: some pixel across each edge differs from
        // the background beside it.
        QWidget* answer = Control(IDC_ANSWER);
        const QImage client = frame->Client().grab().toImage();
        const qreal scale = client.devicePixelRatio();
        auto device = [scale](QPoint p) { return QPoint(qFloor(p.x() * scale), qFloor(p.y() * scale)); };
        const QRect box = answer->geometry();
        const QPoint middle = box.center();
        const QRgb background = client.pixel(device(QPoint(box.left() - 4, middle.y())));
        auto edgeShows = [&](QPoint from, QPoint step) {
            const QPoint start = device(from);
            for (int n = 0; n < qCeil(4 * scale); ++n)
                if (client.pixel(start + step * n) != background)
                    return true;
            return false;
        };
        EXPECT_TRUE(edgeShows(QPoint(box.left() - 1, middle.y()), QPoint(1, 0))) << "left edge";
        EXPECT_TRUE(edgeShows(QPoint(box.right() - 2, middle.y()), QPoint(1, 0))) << "right edge";
        EXPECT_TRUE(edgeShows(QPoint(middle.x(), box.bottom() - 2), QPoint(0, 1))) << "bottom edge";
        EXPECT_TRUE(edgeShows(QPoint(box.left() + 3, box.top() - 1), QPoint(0, 1))) << "top edge";

        QTest::keyClick(frame, Qt::Key_Escape);
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
