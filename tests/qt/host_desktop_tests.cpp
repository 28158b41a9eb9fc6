// The Qt host and the desktop around it: how texts are decoded, the Open
// dialog, keeping windows inside the work area, the window manager's close,
// and a modal run keeping the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/qt/HostTest.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FileFilters.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ScreenFit.h"
#include "tests/qt/ShownTopLevel.h"
#include "tests/support/TemporaryCurrentFolder.h"

namespace {

// platform::FromBytes decides for the whole text at once: bytes that form valid UTF-8 are read as
// UTF-8, and any invalid sequence makes every byte Windows-1252. So "caf\xe9" becomes "café"
// because 0xE9 opens a multi-byte sequence that '(' or the end does not continue. The two bytes
// 0x81 and 0x8D, which Windows-1252 leaves undefined, come out as the code points of the same
// value. A byte order mark is dropped wherever the cases put it.
TEST(HostTexts, BytesAreUtf8WhenValidAndWindows1252Otherwise)
{
    struct Case {
        std::string bytes;
        QString shown;
    };
    // The empty case expects a null QString; QString's equality compares content, so an empty
    // result passes too.
    const Case cases[] = {
        {"plain words", QStringLiteral("plain words")},
        {"caf\xc3\xa9 \xe2\x82\xac", QStringLiteral("café €")},
        {"caf\xe9", QStringLiteral("café")},
        {"\x93quoted\x94 \x80 5 \x85", QStringLiteral("“quoted” € 5 …")},
        {"\x8a\x9a\x9f\xff", QStringLiteral("ŠšŸÿ")},
        {"\xc3(", QStringLiteral("Ã(")},  // A broken UTF-8 sequence: the whole text is Windows-1252.
        {"\x81\x8d", QString(QChar(0x81)) + QChar(0x8d)},
        {"", QString()},
        // A byte order mark is never shown, at the start or quoted inside a caption.
        {"\xef\xbb\xbfTitle", QStringLiteral("Title")},
        {"Wordloom 1.0 - [\xef\xbb\xbfTitle]", QStringLiteral("Wordloom 1.0 - [Title]")},
        {"\xef\xbb\xbf" "caf\xe9", QStringLiteral("café")},
        {"\xef\xbb\xbf", QString()},
    };
    // The raw bytes are streamed into the failure message so a failing case can be identified by
    // its input.
    for (const Case& c : cases)
        EXPECT_EQ(platform::FromBytes(c.bytes), c.shown) << c.bytes;
}

// WithoutMnemonic drops each lone '&', turns "&&" into one '&', and drops a trailing '&'.
// WithLiteralAmpersands doubles every '&' so Qt shows it rather than taking it as a mnemonic.
// LiteralWindowTitle doubles "[*]" because Qt reads that marker as the modified-state placeholder.
// EditText turns CRLF into LF.
TEST(HostTexts, MnemonicsAmpersandsAndPlaceholders)
{
    EXPECT_EQ(platform::WithoutMnemonic(QStringLiteral("Co&lour")), QStringLiteral("Colour"));
    EXPECT_EQ(platform::WithoutMnemonic(QStringLiteral("Salt && &Pepper")), QStringLiteral("Salt & Pepper"));
    EXPECT_EQ(platform::WithoutMnemonic(QStringLiteral("End&")), QStringLiteral("End"));
    EXPECT_EQ(platform::WithLiteralAmpersands(QStringLiteral("R&D && co")), QStringLiteral("R&&D &&&& co"));
    EXPECT_EQ(platform::LiteralWindowTitle(QStringLiteral("a [*] b")), QStringLiteral("a [*][*] b"));
    EXPECT_EQ(platform::EditText(QStringLiteral("one\r\ntwo\r\n")), QStringLiteral("one\ntwo\n"));
}

// FilePatterns splits a Windows-style filter on ';', trims the pieces and drops empty ones. "*.*"
// becomes "*" so that extensionless files match, and an empty filter gives an empty list.
TEST(HostFileDialog, PatternsMatchAsOnTheDesktopTheModelStandsFor)
{
    struct Case {
        const char* patterns;
        QStringList qt;
    };
    const Case cases[] = {
        {"*.txt", {QStringLiteral("*.txt")}},
        {"*.*", {QStringLiteral("*")}},  // Every file, with a dot or without.
        {"*.png; *.xpm", {QStringLiteral("*.png"), QStringLiteral("*.xpm")}},
        {"*.png;;", {QStringLiteral("*.png")}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FilePatterns(c.patterns), c.qt) << c.patterns;
}

// FittedPosition moves only the top-left corner. For "off the right and bottom" (500,300 at size
// 300 by 200), the area's right edge of 640 and bottom of 400 give x = 640 - 300 = 340 and y = 400
// - 200 = 200. A window wider or taller than the area is pinned to the area's left or top edge.
TEST(HostScreenFit, AWindowIsMovedOrShrunkIntoTheWorkArea)
{
    // The area spans x 0 to 640 and y 30 to 400.
    const QRect area(0, 30, 640, 370);  // A panel takes the top 30 pixels.
    struct Case {
        const char* what;
        QRect outer;
        QPoint placed;
    };
    const Case positions[] = {
        {"inside already", QRect(10, 40, 300, 200), QPoint(10, 40)},
        {"centred but wider than the area", QRect(-15, 40, 670, 200), QPoint(0, 40)},
        {"off the right and bottom", QRect(500, 300, 300, 200), QPoint(340, 200)},
        {"above the panel", QRect(20, 0, 300, 200), QPoint(20, 30)},
        {"larger both ways", QRect(-50, -50, 700, 500), QPoint(0, 30)},
    };
    for (const Case& c : positions)
        EXPECT_EQ(platform::FittedPosition(c.outer, area), c.placed) << c.what;

    // A short direction takes a scroll bar (here 10 pixels) across the
    // other, which asks room for it, and is itself short only if that room
    // is not there.
    const QMargins decorations(1, 20, 1, 1);  // Room: 638 by 349.
    struct SizeCase {
        const char* what;
        QSize wanted;
        QSize fitted;
        platform::ScrollBars bars;
    };
    // In "too wide: taller by the bar below", width 670 exceeds 638, so the width becomes 638 and
    // the height grows by 10 to 337, which still fits in 349. With 345 instead, 345 + 10 = 355
    // exceeds 349, so the height is cut to 349 and a vertical bar is needed too. In "too tall, and
    // no room for the bar beside", 635 + 10 = 645 exceeds 638, so both bars are needed.
    const SizeCase sizes[] = {
        {"room enough", QSize(575, 302), QSize(575, 302), {false, false}},
        {"exactly the room", QSize(638, 349), QSize(638, 349), {false, false}},
        {"too wide: taller by the bar below", QSize(670, 327), QSize(638, 337), {true, false}},
        {"too wide, and no room for the bar below", QSize(670, 345), QSize(638, 349), {true, true}},
        {"too tall: wider by the bar beside", QSize(575, 500), QSize(585, 349), {false, true}},
        {"too tall, and no room for the bar beside", QSize(635, 500), QSize(638, 349), {true, true}},
        {"too large", QSize(670, 500), QSize(638, 349), {true, true}},
    };
    for (const SizeCase& c : sizes) {
        // The last argument is the scroll bar thickness, in pixels.
        const QSize fitted = platform::FittedSize(c.wanted, area, decorations, 10);
        EXPECT_EQ(fitted, c.fitted) << c.what;
        // The bars are judged from the wanted and fitted sizes with the same 10-pixel thickness.
        // For example, fitted 638 by 349 against a wanted 670 by 345 leaves 339 below a horizontal
        // bar, short of 345, so both bars are set.
        const platform::ScrollBars bars = platform::ScrollBarsFor(c.wanted, fitted, 10);
        EXPECT_EQ(bars.horizontal, c.bars.horizontal) << c.what;
        EXPECT_EQ(bars.vertical, c.bars.vertical) << c.what;
    }
}

// DecorationsToAllow keeps reported frame margins as they are. A decorated window that reports
// none is given at least a 2-pixel border and a 20-pixel title bar, and a frameless window is
// given none.
TEST(HostScreenFit, ADecoratedWindowWhoseDecorationsWentUnreportedKeepsRoomForThem)
{
    using platform::WindowFrame;
    const QMargins allowance = platform::DecorationsToAllow(QMargins(), WindowFrame::Decorated);
    EXPECT_GE(allowance.left(), 2) << "a compositor's border";
    EXPECT_GE(allowance.top(), 20) << "a compositor's title bar";
    EXPECT_EQ(platform::DecorationsToAllow(QMargins(1, 20, 1, 1), WindowFrame::Decorated), QMargins(1, 20, 1, 1))
        << "reported";
    EXPECT_EQ(platform::DecorationsToAllow(QMargins(), WindowFrame::Frameless), QMargins()) << "frameless";

    // At output scale 2 a 1280-pixel output is 640 wide: the main window
    // then fits with the compositor's borders on it.
    const QRect output(0, 0, 640, 400);
    // 575 plus the allowance on both sides must still fit in 640, so the width is not cut.
    const QSize fitted = platform::FittedSize(QSize(575, 327), output, allowance, 10);
    EXPECT_LE(fitted.width() + allowance.left() + allowance.right(), output.width());
    EXPECT_EQ(fitted.width(), 575);
}

// The Open dialog, run through the framework as the program runs it, in a
// folder of the test's own.
class FileDialogTest : public HostTest {
protected:
    // The files are chosen for the listing checks: names with and without an extension, an
    // upper-case ".TXT", a dot-file that never appears, and a folder whose name contains a dot but
    // is still listed as a folder.
    void SetUp() override
    {
        HostTest::SetUp();
        for (const char* name : {"words", "both", "both.txt", "SAT100.TXT", "notes.md", ".hidden"})
            std::ofstream(m_folder.Path() / name) << "title\n";
        std::filesystem::create_directory(m_folder.Path() / "lists.d");
    }

    // Runs File > Open as the program does, with `learner` acting in the dialog.
    CString RunOpen(const std::function<void(platform::FileDialog&)>& learner)
    {
        // The zero-delay timer fires once DoModal's nested loop is running, so the learner acts on
        // the dialog while it is shown. The learner must end the dialog itself, or DoModal does
        // not return.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = ShownTopLevel<platform::FileDialog>())
                learner(*dialog);
        });
        // TRUE asks for an Open dialog and ".txt" is the default extension. The filter pairs are
        // separated by '|' and ended by "||", and the fixture's dlg is the owner.
        CFileDialog dialog(TRUE, ".txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Text Database (*.txt)|*.txt|All Files (*.*)|*.*||", &dlg);
        dialog.DoModal();
        // After a cancel this is empty, as the "cancelled" case expects.
        return dialog.GetPathName();
    }
    std::string InFolder(const char* name) const { return (m_folder.Path() / name).string(); }

    // The listing expectations below assume the dialog shows this folder's contents.
    TemporaryCurrentFolder m_folder{"wordloom-files"};
};

TEST_F(FileDialogTest, EachFileTypeListsWhatItMatchesAndAllFilesListsEveryFile)
{
    QStringList types;
    std::vector<QStringList> listed;
    RunOpen([&](platform::FileDialog& files) {
        // ListedNames is read straight after the type changes, so the test relies on the list
        // refreshing synchronously.
        for (int i = 0; i < files.TypeBox().count(); ++i) {
            types.append(files.TypeBox().itemText(i));
            files.TypeBox().setCurrentIndex(i);
            listed.push_back(files.ListedNames());
        }
        // Rejecting ends the nested loop so that RunOpen returns.
        files.reject();
    });
    EXPECT_EQ(types, (QStringList{QStringLiteral("Text Database (*.txt)"), QStringLiteral("All Files (*.*)")}));
    ASSERT_EQ(listed.size(), 2u);
    // Folders come first with a trailing '/', ".hidden" is never listed, "SAT100.TXT" matches
    // "*.txt" regardless of case, and names sort without regard to case.
    EXPECT_EQ(listed[0], (QStringList{QStringLiteral("lists.d/"), QStringLiteral("both.txt"),
                                      QStringLiteral("SAT100.TXT")}));
    EXPECT_EQ(listed[1], (QStringList{QStringLiteral("lists.d/"), QStringLiteral("both"), QStringLiteral("both.txt"),
                                      QStringLiteral("notes.md"), QStringLiteral("SAT100.TXT"),
                                      QStringLiteral("words")}));
}

TEST_F(FileDialogTest, WhatIsChosenIsOpenedAndOnlyATypedNewNameGetsTheExtension)
{
    struct Case {
        const char* what;
        std::function<void(platform::FileDialog&)> learner;
        std::string opened;
    };
    // pick first switches to All Files, since extensionless names such as "words" are listed only
    // there. It then selects the exact match and presses Return in the name field.
    auto pick = [](const char* name) {
        return [name](platform::FileDialog& files) {
            files.TypeBox().setCurrentIndex(1);
            const QList<QListWidgetItem*> found = files.FileList().findItems(QString::fromUtf8(name), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            files.FileList().setCurrentItem(found.front());
            QTest::keyClick(&files.NameField(), Qt::Key_Return);
        };
    };
    auto type = [](const char* text) {
        return [text](platform::FileDialog& files) {
            QTest::keyClicks(&files.NameField(), QString::fromUtf8(text));
            QTest::keyClick(&files.NameField(), Qt::Key_Return);
        };
    };
    // Only a typed name that does not exist gets the default extension: "fresh" opens "fresh.txt",
    // while an existing "words", or a picked "both" beside "both.txt", opens exactly as named.
    const Case cases[] = {
        {"a file without an extension, picked", pick("words"), InFolder("words")},
        {"a file picked beside its namesake with the extension", pick("both"), InFolder("both")},
        {"a file picked by a double click",
         [](platform::FileDialog& files) {
             files.TypeBox().setCurrentIndex(1);
             QListWidgetItem* item = files.FileList().findItems(QStringLiteral("words"), Qt::MatchExactly).value(0);
             ASSERT_TRUE(item);
             // Emitting itemActivated stands for a double click without needing item coordinates.
             emit files.FileList().itemActivated(item);
         },
         InFolder("words")},
        {"an existing name typed", type("words"), InFolder("words")},
        {"a new name typed", type("fresh"), InFolder("fresh.txt")},
        {"a folder typed, then a name in it", [](platform::FileDialog& files) {
             QTest::keyClicks(&files.NameField(), QStringLiteral("lists.d"));
             QTest::keyClick(&files.NameField(), Qt::Key_Return);
             EXPECT_TRUE(files.isVisible()) << "a folder is entered, not opened";
             QTest::keyClicks(&files.NameField(), QStringLiteral("inner"));
             QTest::keyClick(&files.NameField(), Qt::Key_Return);
         },
         InFolder("lists.d/inner.txt")},
        {"cancelled", [](platform::FileDialog& files) { QTest::keyClick(&files.NameField(), Qt::Key_Escape); }, ""},
    };
    // Each case runs a fresh dialog, and CString's str() gives the chosen path for comparison.
    for (const Case& c : cases)
        EXPECT_EQ(RunOpen(c.learner).str(), c.opened) << c.what;
}

// close() from the Qt side stands for the window manager's own close, which reaches the window
// even though the template gives it no close box.
TEST_F(HostTest, TheWindowManagersCloseEndsAWindowWithoutACloseBoxAsEscapeDoes)
{
    // GIVEN a modeless window whose template has no system menu, so no close box.
    CDialog tool(IDD_TOOL, &dlg);
    ASSERT_TRUE(tool.Create(IDD_TOOL, &dlg));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FrameOf(tool)));
    // WHEN the window manager closes it anyway (its own close box, Alt+F4).
    FrameOf(tool).close();
    // THEN it ends as Escape ends it: the base OnCancel hides a modeless window.
    EXPECT_FALSE(tool.IsWindowVisible());
    EXPECT_FALSE(FrameOf(tool).isVisible());
}

// For each kind of modal run, the timer fires inside its loop. It records the modal window,
// activates the disabled main window as a click through the window manager would, and reads which
// window is active. Escape then ends the run so that start() returns.
TEST_F(HostTest, AClickOnAWindowThatAModalRunDisabledBringsTheModalWindowBack)
{
    struct Run {
        const char* what;
        std::function<void()> start;
    };
    TemporaryCurrentFolder folder("wordloom-modal");
    const Run runs[] = {
        {"a dialog of the model", [this] { CDialog(IDD_BOX, &dlg).DoModal(); }},
        {"a message box", [this] { dlg.MessageBox("Pick one first", "Sorry!", MB_OK | MB_ICONEXCLAMATION); }},
        {"the Open dialog",
         [this] { CFileDialog(TRUE, ".txt", nullptr, OFN_HIDEREADONLY, "All Files (*.*)|*.*||", &dlg).DoModal(); }},
    };
    for (const Run& run : runs) {
        QWidget* modal = nullptr;
        QWidget* activeAfterClick = nullptr;
        QTimer::singleShot(0, [&] {
            // Settling first lets the modal window become active before it is recorded.
            Settle();
            modal = QApplication::activeWindow();
            // The learner clicks the disabled main window; the window manager activates it.
            FrameOf(dlg).activateWindow();
            Settle();
            // A second round gives the activation, and any reply to it, time to be processed
            // before the active window is read.
            Settle();
            activeAfterClick = QApplication::activeWindow();
            if (modal)
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        run.start();
        // Checking that the recorded modal window is not the main frame keeps the next expectation
        // from passing trivially.
        EXPECT_NE(modal, &FrameOf(dlg)) << run.what;
        EXPECT_EQ(activeAfterClick, modal) << run.what << " keeps the keyboard";
        // No popup may be left open after a run.
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
}

}  // namespace
