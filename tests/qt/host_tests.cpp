// The Qt host on a dialog of our own: what the widgets show is the model's
// state, and what the learner does to them reaches the model's input paths.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "HostTestResources.h"
#include "platform/model/TopLevelWindows.h"
#include "tests/qt/HostTest.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/ShownTopLevel.h"

using namespace host_ids;

namespace {

// The dialog base units that every layout below is measured in, for a font
// whose metrics are known apart from the code: each glyph of DejaVu Sans
// Mono advances 1233 units of its 2048 to the em, and its ascent and
// descent are 1901 and 483 units (its hmtx and hhea tables). So x is the
// advance in pixels, rounded, and y is the ascent and the descent, each
// rounded up to whole pixels, added.
TEST(DialogBaseUnits, MatchAFontsPublishedMetrics)
{
    // Holds a pixel size and the base units expected at that size.
    struct Case {
        int pixels;
        int x;
        int y;
    };
    const Case cases[] = {
        {16, 10, 15 + 4},  // 9.63; 14.85 and 3.77
        {20, 12, 19 + 5},  // 12.04; 18.56 and 4.72
        {32, 19, 30 + 8},  // 19.27; 29.70 and 7.55
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixels) + " pixels");
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(c.pixels);
        // The family is checked so that a missing font fails here instead of silently measuring a
        // substitute.
        ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
        const platform::BaseUnits units = platform::MeasureBaseUnits(font);
        EXPECT_EQ(units.x, c.x);
        EXPECT_EQ(units.y, c.y);
    }
}

// autoExclusive is off, so Qt never unchecks siblings or checks a button on its own; only the
// model's check state is shown.
TEST_F(HostTest, RadioButtonsShowTheModelsCheckAndNeverCheckThemselves)
{
    auto* red = PeerOf<QRadioButton>(dlg, IDC_RED);
    auto* green = PeerOf<QRadioButton>(dlg, IDC_GREEN);
    auto* manual = PeerOf<QRadioButton>(dlg, IDC_MANUAL);
    ASSERT_TRUE(red && green && manual);
    EXPECT_FALSE(red->autoExclusive());

    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_CHECKED);
    EXPECT_TRUE(red->isChecked());

    QTest::mouseClick(red, Qt::LeftButton);  // A second click leaves it checked.
    EXPECT_TRUE(red->isChecked());

    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_TRUE(green->isChecked());
    EXPECT_FALSE(red->isChecked()) << "the model unchecked the rest of the group";

    // With red already unchecked, unchecking green leaves no button checked. Auto-exclusive Qt
    // buttons would not allow that state.
    dlg.CheckDlgButton(IDC_GREEN, BST_UNCHECKED);
    EXPECT_FALSE(red->isChecked() || green->isChecked() || manual->isChecked()) << "none checked shows none";

    // A radio button that the model does not check on a click stays unchecked.
    QTest::mouseClick(manual, Qt::LeftButton);
    // The log shows the click reached the model's input path even though nothing got checked.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"manual, unchecked"}));
    EXPECT_FALSE(manual->isChecked());
}

TEST_F(HostTest, PushLikeRadioButtonsShowPressedWhileCheckedAndRaisedOtherwise)
{
    auto* small = PeerOf<QPushButton>(dlg, IDC_SMALL);
    auto* large = PeerOf<QPushButton>(dlg, IDC_LARGE);
    ASSERT_TRUE(small && large);
    EXPECT_TRUE(small->isCheckable());
    EXPECT_FALSE(small->isChecked() || large->isChecked());

    QTest::mouseClick(small, Qt::LeftButton);
    EXPECT_TRUE(small->isChecked());
    EXPECT_FALSE(large->isChecked());
    QTest::mouseClick(small, Qt::LeftButton);
    EXPECT_TRUE(small->isChecked()) << "Qt would raise it again; the model keeps it pressed";

    QTest::mouseClick(large, Qt::LeftButton);
    EXPECT_FALSE(small->isChecked());
    EXPECT_TRUE(large->isChecked());

    // An ID of 0 lies outside the range, so CheckRadioButton leaves the whole group unchecked.
    dlg.CheckRadioButton(IDC_SMALL, IDC_LARGE, 0);
    EXPECT_FALSE(small->isChecked() || large->isChecked());
}

TEST_F(HostTest, TextsShowPlainAndDecodedWithTheRightAmpersands)
{
    // 0xE9 alone is not valid UTF-8, so the whole text is decoded as Windows-1252.
    dlg.SetDlgItemText(IDC_TEXT, "<b>x</b> & caf\xe9");
    auto* text = PeerOf<QLabel>(dlg, IDC_TEXT);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), QStringLiteral("<b>x</b> & café")) << "tags and '&' show literally";

    EXPECT_EQ(PeerOf<QLabel>(dlg, IDC_SEASONING)->text(), QStringLiteral("Salt & Pepper"));
    EXPECT_EQ(PeerOf<QLabel>(dlg, IDC_COLOUR_LABEL)->textFormat(), Qt::PlainText);

    // The '&' stays so that Qt underlines the mnemonic, but with an empty shortcut the key is left
    // to the model, as the Alt+A press in the keyboard test shows.
    auto* close = PeerOf<QAbstractButton>(dlg, IDCANCEL);
    EXPECT_EQ(close->text(), QStringLiteral("&Close")) << "the mnemonic is underlined";
    EXPECT_TRUE(close->shortcut().isEmpty()) << "but Qt must not act on it";
    auto* literal = PeerOf<QAbstractButton>(dlg, IDC_LITERAL);
    // Qt shows "R&&D" as "R&D".
    EXPECT_EQ(literal->text(), QStringLiteral("R&&D"));
    EXPECT_TRUE(literal->shortcut().isEmpty());

    dlg.SetDlgItemText(IDC_NOTES, "one\r\n<i>two</i>");
    auto* notes = PeerOf<QPlainTextEdit>(dlg, IDC_NOTES);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("one\n<i>two</i>"));
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::NoWrap);

    // The quotes decode as Windows-1252, and "[*]" still appears literally in the title, so it was
    // escaped rather than taken as Qt's placeholder.
    dlg.SetWindowText("Words [*] \x93new\x94");
    EXPECT_EQ(FrameOf(dlg).windowHandle()->title(), QStringLiteral("Words [*] “new”"));
}

// Pixels converts template dialog units into pixels using these base units.
TEST_F(HostTest, LayoutIsTheTemplateInUnitsOfTheDialogFont)
{
    platform::DialogFrame& frame = FrameOf(dlg);
    const platform::BaseUnits u = Units();
    EXPECT_EQ(platform::CurrentHost().DialogBaseUnits(platform::FontSpec{}).x, u.x);
    EXPECT_EQ(platform::CurrentHost().DialogBaseUnits(platform::FontSpec{}).y, u.y);

    EXPECT_EQ(frame.Client().size(), Pixels(0, 0, 200, 120).size());
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "a dialog without a sizing border has a fixed size";
    EXPECT_EQ(PeerOf(dlg, IDC_APPLY)->geometry(), Pixels(140, 80, 50, 14));
    EXPECT_EQ(PeerOf(dlg, IDC_RED)->geometry(), Pixels(8, 20, 50, 10));
    EXPECT_EQ(PeerOf(dlg, IDC_APPLY)->font().pointSize(), 8);
    // A picture static takes its picture's size at the template's position.
    EXPECT_EQ(PeerOf(dlg, IDC_ICON)->geometry(), QRect(Pixels(120, 10, 0, 0).topLeft(), QSize(4, 4)));
    // The group box lies beneath the radio buttons it frames.
    const QObjectList children = frame.Client().children();
    // The group box is found by the ID -1. As an earlier child it is stacked beneath the later
    // radio buttons, so they stay clickable.
    EXPECT_LT(children.indexOf(PeerOf<platform::GroupBox>(dlg, -1)), children.indexOf(PeerOf(dlg, IDC_RED)));
    // The menu bar sits above the client area, which keeps the template's size.
    ASSERT_TRUE(frame.MenuBar());
    EXPECT_EQ(frame.Client().mapTo(&frame, QPoint(0, 0)).y(), frame.MenuBar()->height());
    // The model's window rectangle describes the client area, not the frame or the menu bar.
    EXPECT_EQ(dlg.m_hWnd->Rect().Width(), frame.Client().width());
    EXPECT_EQ(dlg.m_hWnd->Rect().top, frame.Client().mapToGlobal(QPoint(0, 0)).y());
}

TEST_F(HostTest, AModelessOwnedWindowOpensAtItsOwnersClientOriginAndMayBeResized)
{
    CDialog tool(IDD_TOOL, &dlg);
    ASSERT_TRUE(tool.Create(IDD_TOOL, &dlg));
    platform::DialogFrame& toolFrame = FrameOf(tool);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolFrame));

    EXPECT_EQ(toolFrame.parentWidget(), &FrameOf(dlg)) << "owned, so it stays above its owner";
    const platform::BaseUnits u = Units();
    const QPoint origin = FrameOf(dlg).Client().mapToGlobal(QPoint(0, 0));
    // Dialog units become pixels as x·u.x/4 and y·u.y/8. With base units 10 and 24, (10, 20) gives
    // (25, 60).
    EXPECT_EQ(toolFrame.pos(), origin + QPoint(MulDiv(10, u.x, 4), MulDiv(20, u.y, 8)));

    // A minimum width below the maximum means the window can be resized.
    EXPECT_LT(toolFrame.minimumSize().width(), toolFrame.maximumSize().width());
    const QRect ok = PeerOf(tool, IDOK)->geometry();
    toolFrame.resize(toolFrame.size() + QSize(40, 30));
    EXPECT_EQ(PeerOf(tool, IDOK)->geometry(), ok) << "resizing leaves the controls where they are";
    EXPECT_TRUE(PeerOf<QPushButton>(tool, IDOK)->isDefault());
}

// The menu bar is built from the model's menu, and changes made through the model are copied to
// the matching QActions.
TEST_F(HostTest, MenuBarMirrorsGrayedAndRadioMarkedItemsAndChoicesReachTheModel)
{
    QMenuBar* bar = FrameOf(dlg).MenuBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&File"));
    QMenu* file = bar->actions()[0]->menu();
    QMenu* view = bar->actions()[1]->menu();
    ASSERT_TRUE(file && view);
    QAction* open = file->actions()[0];
    QAction* disabled = file->actions()[1];
    QAction* word = view->actions()[0];
    QAction* meaning = view->actions()[1];
    EXPECT_EQ(open->text(), QStringLiteral("&Open"));
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());

    dlg.GetMenu()->EnableMenuItem(ID_OPEN, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_FALSE(open->isEnabled());

    // Marking an item through the model puts the range into an exclusive action group. An item the
    // model has never marked is not checkable.
    dlg.GetMenu()->CheckMenuRadioItem(ID_WORD, ID_MEANING, ID_WORD, MF_BYCOMMAND);
    EXPECT_TRUE(word->isChecked());
    ASSERT_TRUE(word->actionGroup());
    EXPECT_TRUE(word->actionGroup()->isExclusive()) << "drawn with a radio bullet";
    EXPECT_FALSE(meaning->isCheckable()) << "an unmarked item shows no mark";

    // The trigger goes to the model, whose radio marking moves the check from word to meaning.
    meaning->trigger();
    EXPECT_TRUE(meaning->isChecked());
    EXPECT_FALSE(word->isChecked());
    meaning->trigger();  // Qt would uncheck it; the model marks it again.
    EXPECT_TRUE(meaning->isChecked());
}

// Focus starts on IDCANCEL. Tab and Backtab follow the model's tab order, and the Qt focus widget
// is moved to match.
TEST_F(HostTest, KeysGoToTheModelAndQtsFocusFollowsIt)
{
    platform::DialogFrame& frame = FrameOf(dlg);
    EXPECT_EQ(platform::GetFocus(), &Model(IDCANCEL));
    EXPECT_EQ(frame.focusWidget(), PeerOf(dlg, IDCANCEL));

    // Tab walks the model's tab stops, not Qt's focus chain.
    QTest::keyClick(frame.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(platform::GetFocus(), &Model(IDC_LITERAL));
    EXPECT_EQ(frame.focusWidget(), PeerOf(dlg, IDC_LITERAL));
    QTest::keyClick(frame.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(platform::GetFocus(), &Model(IDCANCEL));
    // Tab back onto IDC_LITERAL, so Space presses it. Alt+A then reaches the model's mnemonic
    // handling as "apply", and Escape arrives as "cancel" without Qt closing the frame.
    QTest::keyClick(frame.focusWidget(), Qt::Key_Tab);

    QTest::keyClick(frame.focusWidget(), Qt::Key_Space);
    QTest::keyClick(frame.focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(frame.focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"literal", "apply", "cancel"}));
    EXPECT_TRUE(frame.isVisible());

    // Arrows move through the radio group, and onto an automatic one they click.
    QTest::mouseClick(PeerOf(dlg, IDC_RED), Qt::LeftButton);
    QTest::keyClick(frame.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(platform::GetFocus(), &Model(IDC_GREEN));
    EXPECT_TRUE(PeerOf<QRadioButton>(dlg, IDC_GREEN)->isChecked());
    EXPECT_FALSE(PeerOf<QRadioButton>(dlg, IDC_RED)->isChecked());
}

TEST_F(HostTest, AClickOnAnEditGivesTheModelFocusAndEnterThereGoesToTheDialog)
{
    auto* notes = PeerOf<QPlainTextEdit>(dlg, IDC_NOTES);
    // The click goes to the viewport because the viewport, not the edit itself, receives a plain
    // text edit's mouse events.
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    EXPECT_EQ(platform::GetFocus(), &Model(IDC_NOTES));
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"ok"})) << "no default button: Enter is IDOK";
}

TEST_F(HostTest, QtNeverMovesTheFocusToAControlOfItsOwnChoosing)
{
    platform::DialogFrame& frame = FrameOf(dlg);
    QTest::mouseClick(PeerOf(dlg, IDC_APPLY), Qt::LeftButton);
    ASSERT_EQ(platform::GetFocus(), &Model(IDC_APPLY));

    // Qt would hand the focus of a disabled button to a widget of its own
    // choosing; the model passes it on to the next tab stop, and Qt shows it there.
    dlg.GetDlgItem(IDC_APPLY)->EnableWindow(FALSE);
    // Settling lets the model move the focus on before the focus is read.
    Settle();
    platform::Window* focus = platform::GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, &Model(IDC_APPLY));
    EXPECT_EQ(frame.focusWidget(), platform::QtHost::PeerOf(*focus));
}

TEST_F(HostTest, TheCloseBoxAsksTheModelAndQtNeverClosesTheWindow)
{
    // close() returns false because the close event is refused; the model receives only "cancel".
    EXPECT_FALSE(FrameOf(dlg).close());
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(FrameOf(dlg).isVisible());
}

// Minimising is kept in step both ways: from the window manager to the model's IsIconic, and from
// ShowWindow to the frame.
TEST_F(HostTest, MinimisingEitherWayKeepsTheModelAndTheWindowAlike)
{
    platform::DialogFrame& frame = FrameOf(dlg);
    frame.showMinimized();  // As the window manager does it.
    EXPECT_TRUE(dlg.IsIconic());
    frame.showNormal();
    EXPECT_FALSE(dlg.IsIconic());

    dlg.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(frame.isMinimized());
    dlg.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(frame.isMinimized());
}

TEST_F(HostTest, ARightClickOnTheBackgroundOpensTheSystemMenu)
{
    platform::ClientArea& client = FrameOf(dlg).Client();
    QStringList texts;
    bool restoreEnabled = true;
    // The timer fires while the system menu's popup loop runs. It records the item texts and
    // Restore's state, then chooses Minimize.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            texts.append(action->text());
            if (action->text() == QStringLiteral("&Restore"))
                restoreEnabled = action->isEnabled();
            if (action->text() == QStringLiteral("Mi&nimize"))
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent background(QContextMenuEvent::Mouse, QPoint(1, 1), client.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&client, &background);

    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Restore"), QStringLiteral("&Move"), QStringLiteral("Mi&nimize"),
                                  QString(), QStringLiteral("&Close")}));
    // Restore is disabled because the window is in its normal state when the menu opens.
    EXPECT_FALSE(restoreEnabled);
    EXPECT_TRUE(dlg.IsIconic());
    EXPECT_TRUE(FrameOf(dlg).isMinimized());
    // The window is restored so the button check below runs on a normal window.
    dlg.ShowWindow(SW_RESTORE);

    // A right click on a push button is the button's, not the dialog's.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            menu->close();
        }
    });
    QWidget* apply = PeerOf(dlg, IDC_APPLY);
    QContextMenuEvent onButton(QContextMenuEvent::Mouse, QPoint(2, 2), apply->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(apply, &onButton);
    // Settling gives any popup time to open before opened is read.
    Settle();
    EXPECT_FALSE(opened);
}

// While the message box runs, only its owner's client area is disabled; the modeless tool window,
// though owned by the same dialog, still takes clicks.
TEST_F(HostTest, AMessageBoxWarnsAndBlocksOnlyItsOwner)
{
    CDialog tool(IDD_TOOL, &dlg);
    ASSERT_TRUE(tool.Create(IDD_TOOL, &dlg));
    struct {
        bool shown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        bool ownerEnabled = true;
        bool toolUsable = false;
    } seen;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = ShownTopLevel<QMessageBox>();
        if (!box)
            return;
        seen.shown = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.ownerEnabled = FrameOf(dlg).Client().isEnabled();
        // The tool window still takes clicks: its OK hides it.
        QTest::mouseClick(PeerOf(tool, IDOK), Qt::LeftButton);
        seen.toolUsable = !tool.IsWindowVisible();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // MB_ICONEXCLAMATION shows as QMessageBox::Warning, and clicking OK makes the call return
    // IDOK.
    EXPECT_EQ(dlg.MessageBox("<b>Pick</b> one first", "Sorry!", MB_OK | MB_ICONEXCLAMATION), IDOK);

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, QStringLiteral("Sorry!"));
    EXPECT_EQ(seen.text, QStringLiteral("<b>Pick</b> one first"));
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(seen.toolUsable);
    EXPECT_TRUE(FrameOf(dlg).Client().isEnabled());
}

// DoModal returns only after the model ends the dialog. Escape pressed on the box's OK button
// arrives as IDCANCEL, and the owner is disabled only while the nested loop runs.
TEST_F(HostTest, AModalDialogRunsANestedLoopUntilTheModelEndsIt)
{
    CDialog box(IDD_BOX, &dlg);
    bool ownerEnabled = true;
    QTimer::singleShot(0, [&] {
        ownerEnabled = FrameOf(dlg).Client().isEnabled();
        QWidget* ok = PeerOf(box, IDOK);
        QTest::keyClick(ok, Qt::Key_Escape);
    });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(FrameOf(dlg).Client().isEnabled());
}

TEST_F(HostTest, DestroyedWindowsTakeTheirWidgetsWithThem)
{
    QPointer<QWidget> frame = &FrameOf(dlg);
    QPointer<QWidget> apply = PeerOf(dlg, IDC_APPLY);
    dlg.DestroyWindow();
    // The widgets are removed through deferred deletion, so the posted DeferredDelete events must
    // be handled before the QPointers become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(apply.isNull());
}

}  // namespace
