// Learners' own lists through the Qt widgets: what the caption, the question,
// the candidates and the information window show, read back from the widgets.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <fstream>
#include <set>

#include "platform/model/TopLevelWindows.h"
#include "platform/qt/FileDialog.h"
#include "tests/qt/DrillTest.h"
#include "tests/quiz/ListFiles.h"

namespace {

using list_files::ListCase;

// Builds an expected text as a desktop shows it, passing it through list_files::Ordered so that a
// right-to-left line compares equal to what the widgets read back.
QString Q(const std::u16string& text)
{
    return QString::fromStdU16String(list_files::Ordered(text));
}

// Runs once for each ListCase; DrillTest supplies m_dir, RunProgram, MainDialog, Control and
// FrameOf.
class ListFileDrillTest : public DrillTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListFileDrillTest, TheWidgetsShowTheListsCharacters)
{
    const ListCase& c = GetParam();
    // Writes the case's bytes unchanged, in binary so no line end is translated, under the name
    // the learner types below.
    std::ofstream(m_dir / "list.txt", std::ios::binary) << c.bytes;

    QString caption, question, infoCaption, infoText;
    std::set<QString> options;
    // The readings are copied into the locals so the checks run after RunProgram has returned its
    // status.
    const int status = RunProgram([&] {
        CQuizDlg* dlg = MainDialog();
        ASSERT_TRUE(dlg);
        platform::DialogFrame* frame = FrameOf(*dlg->m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        // File > Open Database, with the learner typing the file's name.
        QTimer::singleShot(0, [] {
            // A zero-delay timer fires only once the event loop runs, that is while the Open
            // dialog below is up; with no FileDialog shown at that moment nothing is typed.
            if (auto* files = ShownTopLevel<platform::FileDialog>()) {
                QTest::keyClicks(&files->NameField(), QStringLiteral("list.txt"));
                QTest::keyClick(&files->NameField(), Qt::Key_Return);
            }
        });
        // The readings that follow take the list as loaded once trigger returns.
        frame->MenuBar()->actions()[0]->menu()->actions()[0]->trigger();
        caption = frame->windowHandle()->title();
        question = Control<QLabel>(IDC_QUESTION)->text();
        // The set collapses duplicates, so the later size of 5 also proves the five options
        // differ.
        for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
            options.insert(Control<QAbstractButton>(id)->text());
        // The window with an information text child is the information window; if several match,
        // the last one read wins.
        for (platform::Window* window : platform::TopLevelWindows()) {
            if (platform::Window* text = window->ChildById(IDC_INFO_TEXT)) {
                infoCaption = FrameOf(*window)->windowTitle();
                infoText = static_cast<QPlainTextEdit*>(platform::QtHost::PeerOf(*text))->toPlainText();
            }
        }
        // Cancel closes the main window so that RunProgram returns.
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(caption, Q(u"Wordloom 1.0 - [" + c.title + u"]"));
    std::set<QString> words, meanings;
    // The question may come from any of the six pairs, so every word and meaning text is built, k
    // from '0' to '5'.
    for (char16_t k = u'0'; k < u'6'; ++k) {
        words.insert(Q(c.word + u' ' + k));
        meanings.insert(Q(c.meaning + u' ' + k));
    }
    EXPECT_EQ(words.count(question), 1u) << question.toStdString();
    EXPECT_EQ(options.size(), 5u);
    for (const QString& option : options)
        EXPECT_EQ(meanings.count(option), 1u) << option.toStdString();
    EXPECT_EQ(infoCaption, Q(c.title));
    // The information text starts with the title line; "intro 7" must also stand as a whole line
    // among the 18 introduction lines.
    EXPECT_EQ(infoText.section(u'\n', 0, 0), Q(c.title));
    EXPECT_TRUE(infoText.contains(QStringLiteral("\nintro 7\n")));
}

INSTANTIATE_TEST_SUITE_P(Lists, ListFileDrillTest, ::testing::ValuesIn(list_files::ListCases()),
                         [](const ::testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

}  // namespace
