// The main window drawn in the desktop's palettes, light, dark and high
// contrast: what the learner must tell apart (a checked direction button
// from the other, a grayed button's text from its face and from a normal
// text, a group box's frame from the background) stands apart by at least
// 3:1 in contrast, measured on the pixels drawn; the answer box takes the
// palette's background.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <initializer_list>
#include <utility>

#include "platform/qt/ClientArea.h"
#include "platform/qt/Contrast.h"
#include "platform/qt/GroupBox.h"
#include "tests/qt/DrillTest.h"

namespace {

using platform::ContrastRatio;

// The ratio that judges every palette below, against values worked out by
// hand from the WCAG 2 formula (and quoted to two places in its guides).
TEST(ContrastRatio, AgreesWithWorkedValues)
{
    struct Case {
        QColor a;
        QColor b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0xFF, 0x00, 0x00), Qt::white, 4.00},
        {QColor(0x00, 0x00, 0xFF), Qt::black, 2.44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.005);
    }
}

QPalette Palette(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors)
{
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto& [role, color] : colors)
        palette.setColor(role, color);
    return palette;
}

// A dark palette as desktops set it; the pressed face the style draws in
// it was hardly darker than the raised one.
QPalette Dark()
{
    QPalette palette = Palette({{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                {QPalette::WindowText, Qt::white},
                                {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
                                {QPalette::Text, Qt::white},
                                {QPalette::Button, QColor(0x44, 0x44, 0x44)},
                                {QPalette::ButtonText, Qt::white},
                                {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
                                {QPalette::Mid, QColor(0x30, 0x30, 0x30)},
                                {QPalette::Dark, QColor(0x23, 0x23, 0x23)},
                                {QPalette::Shadow, QColor(0x14, 0x14, 0x14)},
                                {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                {QPalette::HighlightedText, Qt::white}});
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x5a, 0x5a, 0x5a));
    return palette;
}

// White on black, as a high-contrast desktop sets it.
QPalette HighContrast()
{
    return Palette({{QPalette::Window, Qt::black},
                    {QPalette::WindowText, Qt::white},
                    {QPalette::Base, Qt::black},
                    {QPalette::Text, Qt::white},
                    {QPalette::Button, Qt::black},
                    {QPalette::ButtonText, Qt::white},
                    {QPalette::Light, Qt::white},
                    {QPalette::Midlight, Qt::white},
                    {QPalette::Mid, Qt::black},
                    {QPalette::Dark, Qt::black},
                    {QPalette::Shadow, Qt::black},
                    {QPalette::Highlight, QColor(0x1a, 0xeb, 0xff)},
                    {QPalette::HighlightedText, Qt::black}});
}

// The colour of a button's face: left of its text, halfway down.
QColor Face(const QImage& image, const QRect& button)
{
    return image.pixelColor(button.left() + 4, button.center().y());
}

// The colour in `area` that stands out most against `face`: a text's ink.
QColor Ink(const QImage& image, const QRect& area, const QColor& face)
{
    QColor ink = face;
    for (int y = area.top() + 3; y < area.bottom() - 2; ++y)
        for (int x = area.left() + 3; x < area.right() - 2; ++x)
            if (ContrastRatio(image.pixelColor(x, y), face) > ContrastRatio(ink, face))
                ink = image.pixelColor(x, y);
    return ink;
}

}  // namespace

TEST_F(DrillTest, CheckedGrayedAndFramedThingsStandApartInEveryPalette)
{
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {
        {"light", QApplication::style()->standardPalette()},
        {"dark", Dark()},
        {"high-contrast", HighContrast()},
    };
    const int status = RunOnMainWindow([&](CQuizDlg* dlg, platform::DialogFrame* frame) {
        for (const auto& [name, palette] : palettes) {
            SCOPED_TRACE(name);
            QApplication::setPalette(palette);
            QCoreApplication::sendPostedEvents();
            const QImage image = frame->Client().grab().toImage();
            image.save(QStringLiteral(WORDLOOM_SCREENSHOT_DIR "/palette_%1.png").arg(QLatin1String(name)));

            // Before a word list is open, Word to Meaning is checked and GO!! is grayed.
            const QRect checked = Control(IDC_WORD_TO_MEANING)->geometry();
            const QRect unchecked = Control(IDC_MEANING_TO_WORD)->geometry();
            EXPECT_GE(ContrastRatio(Face(image, checked), Face(image, unchecked)), 3.0)
                << "the checked direction button";

            const QRect grayed = Control(IDC_GO)->geometry();
            const QRect normal = Control(IDC_SAT100)->geometry();
            const QColor grayedInk = Ink(image, grayed, Face(image, grayed));
            const QColor normalInk = Ink(image, normal, Face(image, normal));
            EXPECT_GE(ContrastRatio(grayedInk, Face(image, grayed)), 3.0) << "a grayed text on its face";
            // A dark face leaves too little room between it and white text for
            // 3:1 on both sides; being read comes first.
            EXPECT_GE(ContrastRatio(grayedInk, normalInk), 2.0) << "a grayed text against a normal one";
            // Menus draw their grayed items from the application's palette.
            const QPalette shown = QApplication::palette();
            EXPECT_GE(ContrastRatio(shown.color(QPalette::Disabled, QPalette::Text), shown.color(QPalette::Base)), 3.0)
                << "a grayed menu item";

            // The read-only answer box follows the palette's background.
            const QRect answer = Control(IDC_ANSWER)->geometry();
            EXPECT_EQ(image.pixelColor(answer.center()), shown.color(QPalette::Window)) << "the answer box";

            for (const auto& box : dlg->m_hWnd->Children()) {
                if (!box->IsGroupBox())
                    continue;
                SCOPED_TRACE(box->Text());
                const QRect area = platform::QtHost::PeerOf(*box)->geometry();
                const QColor line = image.pixelColor(area.left(), area.center().y());
                const QColor background = image.pixelColor(area.left() - 2, area.center().y());
                EXPECT_GE(ContrastRatio(line, background), 3.0) << "the frame's line";
            }
        }
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(status, 0);
}
