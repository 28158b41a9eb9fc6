// Long words and meanings and the option keys through the program's Qt
// widgets, offscreen. A text wider than its line shows cut, with an
// ellipsis, and whole as the control's tooltip; a text that fits shows as it
// is, with no tooltip; the program keeps every text whole. The keys 1 to 5,
// on the top row or the keypad, pick an option and leave the focus alone.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <fstream>
#include <string>

#include "tests/qt/DrillTest.h"

namespace {

const QChar Ellipsis(0x2026);

// Five pairs: the first two with a word and a meaning far wider than a line.
void WriteLongWordList(const std::filesystem::path& file)
{
    const std::string longText(180, 'x');
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "Long words\r\n";
    for (int n = 1; n < 19; ++n)
        out << "intro\r\n";
    for (int k = 0; k < 5; ++k) {
        const std::string tail = std::to_string(k);
        out << (k < 2 ? longText + tail : "w" + tail) << "\r\n" << (k < 2 ? longText + tail : "m" + tail) << "\r\n";
    }
}

// What the control shows and its tooltip, against the whole text the program holds.
void ExpectShownWhole(int id)
{
    platform::Window& control = *MainDialog()->m_hWnd->ChildById(id);
    const QString whole = QString::fromStdString(control.Text());
    QWidget* peer = platform::QtHost::PeerOf(control);
    const auto* label = qobject_cast<QLabel*>(peer);
    const auto* button = qobject_cast<QAbstractButton*>(peer);
    ASSERT_TRUE(label || button) << id;
    const QString shown = label ? label->text() : button->text();
    if (whole.size() > 100) {
        EXPECT_TRUE(shown.endsWith(Ellipsis)) << id << ": " << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << id;
        EXPECT_LT(shown.size(), whole.size()) << id;
        EXPECT_EQ(peer->toolTip(), whole) << id;
    } else {
        EXPECT_EQ(shown, whole) << id;
        EXPECT_TRUE(peer->toolTip().isEmpty()) << id << ": no tooltip for a text that fits";
    }
}

TEST_F(DrillTest, LongTextsShowCutWithAnEllipsisAndWholeInTheirTooltips)
{
    WriteLongWordList(m_dir / "SAT100.TXT");
    bool sawLong = false;
    const int status = RunOnMainWindow([&](CQuizDlg* dlg, platform::DialogFrame*) {
        ExpectShownWhole(IDC_QUESTION);
        ExpectShownWhole(IDC_RESULT);
        for (int n = 0; n < 4; ++n) {
            QTest::mouseClick(Control(n == 0 ? IDC_SAT100 : IDC_NEXT), Qt::LeftButton);
            for (const int id : {IDC_QUESTION, IDC_OPTION1, IDC_OPTION2, IDC_OPTION3, IDC_OPTION4, IDC_OPTION5})
                ExpectShownWhole(id);
            // With five pairs, every question shows all five meanings, two of them long.
            for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
                sawLong = sawLong || !Control(id)->toolTip().isEmpty();
        }
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sawLong) << "some option held a long meaning";
}

TEST_F(DrillTest, TheOptionKeysPickAnOptionAndLeaveTheFocus)
{
    const int status = RunOnMainWindow([&](CQuizDlg* dlg, platform::DialogFrame* frame) {
        QTest::mouseClick(Control(IDC_SAT100), Qt::LeftButton);
        frame->activateWindow();
        QTest::mouseClick(Control(IDC_NEXT), Qt::LeftButton);
        QWidget* focus = Control(IDC_NEXT);
        ASSERT_EQ(frame->focusWidget(), focus);

        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int checkedSlot;  // 0: none
        };
        const Case cases[] = {
            {Qt::Key_3, Qt::NoModifier, 3},
            {Qt::Key_5, Qt::KeypadModifier, 5},
            {Qt::Key_1, Qt::NoModifier, 1},
            {Qt::Key_2, Qt::ControlModifier, 1},  // Ctrl+2 picks nothing: 1 stays.
            {Qt::Key_9, Qt::NoModifier, 1},
        };
        for (const Case& c : cases) {
            QTest::keyClick(focus, c.key, c.modifiers);
            for (int slot = 1; slot <= 5; ++slot)
                EXPECT_EQ(Control<QAbstractButton>(IDC_OPTION1 + slot - 1)->isChecked(), slot == c.checkedSlot)
                    << c.key << " slot " << slot;
            EXPECT_EQ(frame->focusWidget(), focus) << c.key;
        }
        // Enter presses Next, which asks anew: nothing checked, the window on.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(Control<QAbstractButton>(IDC_OPTION1)->isChecked());
        EXPECT_TRUE(frame->isVisible());
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
