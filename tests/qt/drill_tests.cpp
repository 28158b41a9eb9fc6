// The whole program through its Qt widgets, offscreen: start, open SAT100,
// answer, switch the direction, ask again, press GO!! with nothing chosen,
// and end with Escape. Each run works in a temporary directory that holds a
// copy of the word list, never in the repository's data/.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <cstdlib>
#include <unistd.h>

#include "app/QuizApp.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/QtHost.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "tests/qt/ShownTopLevel.h"
#include "tests/support/TemporaryCurrentFolder.h"

namespace {

namespace fs = std::filesystem;

struct WordList {
    std::set<QString> words;
    std::set<QString> meanings;
};

// The pairs of a word list: the lines after its 19-line introduction.
WordList ReadWordList(const fs::path& file)
{
    WordList list;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (n < 19)
            continue;
        ((n - 19) % 2 == 0 ? list.words : list.meanings).insert(QString::fromUtf8(line.c_str()));
    }
    return list;
}

CQuizDlg* MainDialog()
{
    return dynamic_cast<CQuizDlg*>(theApp.m_pMainWnd);
}

platform::DialogFrame* FrameOf(const platform::Window& dialog)
{
    return static_cast<platform::DialogFrame*>(platform::QtHost::PeerOf(dialog));
}

template <typename Widget = QWidget>
Widget* Control(int id)
{
    return dynamic_cast<Widget*>(platform::QtHost::PeerOf(*MainDialog()->m_hWnd->ChildById(id)));
}

// What an option shows: its button text, whose '&' are doubled to show literally.
QString OptionText(int slot)
{
    return Control<QAbstractButton>(IDC_OPTION1 + slot - 1)->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

class DrillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(fs::path(WORDLOOM_DATA_DIR) / "SAT100.TXT", m_dir / "SAT100.TXT",
                      fs::copy_options::overwrite_existing);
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

    TemporaryCurrentFolder m_folder{"wordloom-drill"};
    const fs::path& m_dir = m_folder.Path();
};

TEST_F(DrillTest, AWholeDrillThroughTheWidgets)
{
    const WordList list = ReadWordList(m_dir / "SAT100.TXT");
    QPointer<QWidget> mainFrame;
    bool driven = false;

    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        mainFrame = frame;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Wordloom 1.0"));
        EXPECT_EQ(Control<QLabel>(IDC_QUESTION)->text(),
                  QStringLiteral("Please open a vocab list or database from the File Menu."));
        EXPECT_FALSE(Control(IDC_OPTION1)->isVisible());
        EXPECT_FALSE(Control(IDC_GO)->isEnabled());
        EXPECT_EQ(frame->focusWidget(), Control(IDCANCEL)) << "the focus starts on Quit";
        const QList<QSize> iconSizes = frame->windowIcon().availableSizes();
        EXPECT_TRUE(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));

        // Start: the preloaded list opens, with its introduction in a window of its own.
        QTest::mouseClick(Control(IDC_SAT100), Qt::LeftButton);
        EXPECT_EQ(frame->windowHandle()->title(), QStringLiteral("Wordloom 1.0 - [SAT 100: frequent words]"));
        platform::Window* info = nullptr;
        for (platform::Window* w : platform::TopLevelWindows())
            if (w->Id() == static_cast<int>(IDD_INFO) && !w->IsDestroyed())
                info = w;
        ASSERT_TRUE(info);
        platform::DialogFrame* infoFrame = FrameOf(*info);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(infoFrame));
        EXPECT_EQ(infoFrame->windowTitle(), QStringLiteral("SAT 100: frequent words"));
        EXPECT_EQ(infoFrame->parentWidget(), frame) << "owned by the main window";
        EXPECT_EQ(infoFrame->pos(), frame->Client().mapToGlobal(QPoint(0, 0)));
        auto* introduction = dynamic_cast<QPlainTextEdit*>(platform::QtHost::PeerOf(*info->ChildById(IDC_INFO_TEXT)));
        ASSERT_TRUE(introduction);
        EXPECT_TRUE(introduction->toPlainText().startsWith(QStringLiteral("SAT 100: frequent words\n\nThis database")));

        // The question and its five options show, none of them checked.
        const QString question = Control<QLabel>(IDC_QUESTION)->text();
        EXPECT_EQ(list.words.count(question), 1u) << question.toStdString();
        for (int slot = 1; slot <= 5; ++slot) {
            auto* option = Control<QAbstractButton>(IDC_OPTION1 + slot - 1);
            EXPECT_TRUE(option->isVisible());
            EXPECT_FALSE(option->isChecked());
            EXPECT_EQ(list.meanings.count(option->text()), 1u) << option->text().toStdString();
        }

        // The right pick, then GO!!.
        const int correct = dlg->GetCorrectSlot();
        QTest::mouseClick(Control(IDC_OPTION1 + correct - 1), Qt::LeftButton);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(Control<QAbstractButton>(IDC_OPTION1 + slot - 1)->isChecked(), slot == correct);
        const QString rightMeaning = OptionText(correct);
        QTest::mouseClick(Control(IDC_GO), Qt::LeftButton);
        EXPECT_EQ(Control<QLabel>(IDC_RESULT)->text(), QStringLiteral("YES! You got it!"));
        EXPECT_EQ(Control<QPlainTextEdit>(IDC_ANSWER)->toPlainText(), question + u'\n' + rightMeaning);

        const QString picture = QStringLiteral(WORDLOOM_SCREENSHOT_DIR "/main_window.png");
        EXPECT_TRUE(frame->grab().save(picture));
        infoFrame->grab().save(QStringLiteral(WORDLOOM_SCREENSHOT_DIR "/info_window.png"));
        // The information window has no close box of its own, but the window
        // manager's close (its close box, Alt+F4) ends it as OK does.
        QPointer<QWidget> infoPeer = infoFrame;
        infoFrame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(infoPeer.isNull()) << "closed from its frame, the information window is gone";

        // Meaning to Word: the button shows pressed, the menu marks the item.
        QTest::mouseClick(Control(IDC_MEANING_TO_WORD), Qt::LeftButton);
        EXPECT_TRUE(Control<QPushButton>(IDC_MEANING_TO_WORD)->isChecked());
        EXPECT_FALSE(Control<QPushButton>(IDC_WORD_TO_MEANING)->isChecked());
        QMenu* problemSet = frame->MenuBar()->actions()[1]->menu();
        EXPECT_TRUE(problemSet->actions()[1]->isChecked());
        EXPECT_FALSE(problemSet->actions()[0]->isChecked());

        // Next: a meaning is asked, five words are offered, none checked.
        QTest::mouseClick(Control(IDC_NEXT), Qt::LeftButton);
        EXPECT_EQ(list.meanings.count(Control<QLabel>(IDC_QUESTION)->text()), 1u);
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(list.words.count(OptionText(slot)), 1u) << OptionText(slot).toStdString();
            EXPECT_FALSE(Control<QAbstractButton>(IDC_OPTION1 + slot - 1)->isChecked());
        }
        EXPECT_EQ(Control<QLabel>(IDC_RESULT)->text(), QStringLiteral("YES! You got it!")) << "kept until GO!!";

        // GO!! with nothing chosen: the message box, answered by a "learner".
        QString warning;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            if (QMessageBox* box = ShownTopLevel<QMessageBox>()) {
                warning = box->windowTitle() + u'|' + box->text();
                icon = box->icon();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        QTest::mouseClick(Control(IDC_GO), Qt::LeftButton);
        EXPECT_EQ(warning, QStringLiteral("Sorry!|You must make a selection before checking the answer"));
        EXPECT_EQ(icon, QMessageBox::Warning);

        // The system menu, from a right click on the background, ends with the
        // About item; choosing it runs the About box, which Escape closes.
        QStringList systemMenu;
        QString aboutCaption;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                systemMenu.append(action->text());
            menu->setActiveAction(menu->actions().back());
            QTimer::singleShot(0, [&] {
                for (platform::Window* w : platform::TopLevelWindows())
                    if (w->Id() == static_cast<int>(IDD_ABOUT_BOX) && !w->IsDestroyed()) {
                        aboutCaption = FrameOf(*w)->windowTitle();
                        QTest::keyClick(FrameOf(*w), Qt::Key_Escape);
                    }
            });
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), frame->Client().mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&frame->Client(), &rightClick);
        ASSERT_GE(systemMenu.size(), 2);
        EXPECT_EQ(systemMenu.mid(systemMenu.size() - 2), (QStringList{QString(), QStringLiteral("&About WLOOM...")}));
        EXPECT_EQ(aboutCaption, QStringLiteral("About Wordloom"));
        EXPECT_TRUE(frame->Client().isEnabled()) << "the About box gave its owner back";

        // Escape in the main window ends the program.
        driven = true;
        QTest::keyClick(frame->focusWidget() ? frame->focusWidget() : frame, Qt::Key_Escape);
    });

    EXPECT_TRUE(driven);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::TopLevelWindows().empty());
    EXPECT_TRUE(mainFrame.isNull()) << "the widgets went with the windows";
}

TEST_F(DrillTest, AChosenDatabaseShowsItsTextsLiterallyAndDecoded)
{
    // Tags, ampersands and Windows-1252 letters, as an old word list may hold them.
    {
        std::ofstream out(m_dir / "tags.txt", std::ios::binary);
        out << "Caf\xe9 <b>words</b>\r\n";
        for (int n = 1; n < 19; ++n)
            out << "\r\n";
        const char* const pairs[] = {"<b>x</b>", "bold & caf\xe9", "r&d", "<i>research</i>", "one", "first",
                                     "two", "second", "three", "third", "four", "fourth"};
        for (const char* line : pairs)
            out << line << "\r\n";
    }
    std::set<QString> questions;
    std::set<QString> options;  // As the buttons hold them.
    QString caption;

    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));

        // File > Open Database, with the learner choosing the file.
        QString filters;
        QTimer::singleShot(0, [&] {
            if (auto* files = ShownTopLevel<platform::FileDialog>()) {
                for (int i = 0; i < files->TypeBox().count(); ++i)
                    filters += files->TypeBox().itemText(i) + u'|';
                filters += files->TypeBox().currentText();
                // A new name typed without its extension: "tags.txt" is opened.
                QTest::keyClicks(&files->NameField(), QStringLiteral("tags"));
                QTest::keyClick(&files->NameField(), Qt::Key_Return);
            }
        });
        QMenu* file = frame->MenuBar()->actions()[0]->menu();
        file->actions()[0]->trigger();
        EXPECT_EQ(filters, QStringLiteral("Text Database (*.txt)|All Files (*.*)|Text Database (*.txt)"));
        caption = frame->windowHandle()->title();

        // Enough questions that every word is asked at least once.
        for (int n = 0; n < 80; ++n) {
            auto* question = Control<QLabel>(IDC_QUESTION);
            EXPECT_EQ(question->textFormat(), Qt::PlainText);
            questions.insert(question->text());
            for (int slot = 1; slot <= 5; ++slot)
                options.insert(Control<QAbstractButton>(IDC_OPTION1 + slot - 1)->text());
            QTest::mouseClick(Control(IDC_NEXT), Qt::LeftButton);
        }
        QTest::keyClick(frame, Qt::Key_Escape);
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(caption, QStringLiteral("Wordloom 1.0 - [Café <b>words</b>]"));
    EXPECT_EQ(questions.count(QStringLiteral("<b>x</b>")), 1u);
    EXPECT_EQ(questions.count(QStringLiteral("r&d")), 1u);
    // A Qt button shows "&&" as one literal '&'.
    EXPECT_EQ(options.count(QStringLiteral("bold && café")), 1u);
    EXPECT_EQ(options.count(QStringLiteral("<i>research</i>")), 1u);
}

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
    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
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
    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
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

    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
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

// ctest also runs this at QT_SCALE_FACTOR 1.5 and 2, where the offscreen
// screen is smaller than the main window.
TEST_F(DrillTest, AtEveryScaleTheAnswerBoxKeepsItsBorderAndTheWindowsStayOnTheScreen)
{
    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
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
