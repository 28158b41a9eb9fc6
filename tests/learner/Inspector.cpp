/*
 * Judges each look at the program against what its database file should show. Check runs the
 * folder check first, then, while the program runs, it checks window ownership and modal state,
 * then the information windows, and last the main window, stopping at the first problem. Between
 * looks it keeps the last main view, each information window's caption and text by identity, the
 * Open dialog state, and a DatabaseImage cached per path and folder generation. New questions,
 * refusals, verdicts, captions and introductions are judged against that image, while unchanged
 * ones are skipped. Each new thing that passes adds to the tally.
 */
#include "tests/learner/Inspector.h"

#include <algorithm>

#include "database/Database.h"
#include "database/Layout.h"
#include "platform/framework/Constants.h"
#include "text/ShownText.h"

namespace {

const std::string kCaption = "Wordloom 1.0";
const std::string kClosedQuestion = "Please open a vocab list or database from the File Menu.";
const std::string kClosedResult = "Don't know.";
const std::string kRight = "YES! You got it!";
const std::string kWrong = "No! Correct answer is:";
const std::string kTooFewPairs = "This database holds fewer than five word pairs.";
const std::string kUnreadable = "This database cannot be read.";
const std::string kHelpCaption = "How do I use this program?";

bool MenuItemGrayed(const WindowView& main, UINT command)
{
    return main.MenuState(command) & (MF_GRAYED | MF_DISABLED);
}

bool MenuItemChecked(const WindowView& main, UINT command)
{
    return main.MenuState(command) & MF_CHECKED;
}

// The checked option slots, from 1.
std::vector<int> CheckedSlots(const WindowView& main)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= OptionCount; ++slot)
        if (main.Checked(IDC_OPTION1 + slot - 1))
            slots.push_back(slot);
    return slots;
}

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

}  // namespace

// Clears everything tied to the previous program's windows but not the tally, so counts add up
// across programs.
void Inspector::Forget()
{
    m_last.reset();
    m_infos.clear();
    m_image.reset();
    m_imagePath.clear();
    m_answer.clear();
    m_fileDialogWasUp = false;
    m_fileDialogUp = false;
}

const DatabaseImage& Inspector::Image()
{
    // The image is rebuilt when none is cached, when DatabasePath has changed, or when the folders
    // report another Generation, so a file edited between looks is read again.
    if (!m_image || m_imagePath != DatabasePath || m_imageGeneration != m_folders.Generation()) {
        m_image.emplace(m_folders.Expected(DatabasePath));
        m_imagePath = DatabasePath;
        m_imageGeneration = m_folders.Generation();
    }
    return *m_image;
}

Inspector::MainView Inspector::View(const WindowView& main)
{
    MainView view;
    view.caption = main.caption;
    view.question = main.Text(IDC_QUESTION);
    for (int slot = 0; slot < OptionCount; ++slot)
        view.options[slot] = main.Text(IDC_OPTION1 + slot);
    view.correctSlot = main.correctSlot;
    view.result = main.Text(IDC_RESULT);
    view.answer = main.Text(IDC_ANSWER);
    return view;
}

std::string Inspector::Check(const Screen& screen, const Moment& moment)
{
    // The Open dialog state is shifted before any early return, so the next look still knows
    // whether the dialog was up at this one.
    m_fileDialogWasUp = m_fileDialogUp;
    m_fileDialogUp = std::count(moment.boxes.begin(), moment.boxes.end(), BoxKind::FileDialog) > 0;
    m_introductionShown = false;
    // Folder problems come first and are reported even when the program has stopped.
    if (std::string files = m_folders.CheckEntries(); !files.empty())
        return files;
    // Once the program has ended, no window of it may remain, and nothing else is checked.
    if (!moment.programRunning) {
        if (!screen.windows.empty())
            return "window " + screen.windows.front().name + " outlives the program";
        return {};
    }
    const WindowView* main = screen.Find("main");
    if (!main)
        return "the program runs without its main window";
    if (std::string problem = CheckWindows(screen, moment, *main); !problem.empty())
        return problem;
    if (std::string problem = CheckInfoWindows(screen, moment); !problem.empty())
        return problem;
    return CheckMain(*main);
}

std::string Inspector::CheckWindows(const Screen& screen, const Moment& moment, const WindowView& main)
{
    int abouts = 0;
    for (const WindowView& window : screen.windows) {
        abouts += window.name == "about" ? 1 : 0;
        // Every other window is owned, through its owners, by the main window.
        std::uintptr_t owner = window.identity;
        // Starting from the window itself lets the main window pass at once. Each step finds the
        // current owner among the listed windows and takes that window's owner; an owner not on
        // screen gives 0 and fails. After 8 steps the walk stops, so a deeper or looping chain
        // fails too.
        for (int depth = 0; owner && owner != main.identity && depth < 8; ++depth) {
            std::uintptr_t next = 0;
            for (const WindowView& other : screen.windows)
                if (other.identity == owner)
                    next = other.owner;
            owner = next;
        }
        if (owner != main.identity)
            return "window " + window.name + " has no owner chain to the main window";
    }
    if (abouts > 1)
        return "two About boxes at once";
    if (screen.focus == "gone")
        return "the focus is on a window that is gone";

    const bool boxOpen = !moment.boxes.empty();
    // The main window must be enabled exactly when no modal box is open.
    if (main.enabled == boxOpen)
        return boxOpen ? "the main window takes input while a modal box is open"
                       : "the main window stays disabled with no modal box open";
    // Describe's rendering of the main window must match the one taken when the innermost box
    // opened.
    if (boxOpen && moment.mainAtBox && Describe(main) != *moment.mainAtBox)
        return "the main window changed while a modal box was open";
    return {};
}

std::string Inspector::CheckInfoWindows(const Screen& screen, const Moment& moment)
{
    // Only windows present at this look go into seen, which replaces m_infos at the end, so a
    // closed window is forgotten.
    std::map<std::uintptr_t, InfoRecord> seen;
    for (const WindowView& info : screen.windows) {
        if (info.templateId != static_cast<int>(IDD_INFO))
            continue;
        InfoRecord now{info.caption, info.Text(IDC_INFO_TEXT)};
        // A window reported as newly made is judged afresh even when its identity is already
        // known.
        const bool made = moment.newWindows &&
                          std::count(moment.newWindows->begin(), moment.newWindows->end(), info.identity) > 0;
        const auto known = m_infos.find(info.identity);
        if (!made && known != m_infos.end()) {
            if (known->second.caption != now.caption || known->second.text != now.text)
                return info.name + " changed its caption or text";
        } else if (now.caption == kHelpCaption) {
            // A usage text must begin with that phrase and hold exactly 32 line breaks.
            if (!StartsWith(now.text, "This is a very simple applet") ||
                std::count(now.text.begin(), now.text.end(), '\n') != 32)
                return info.name + " shows another usage text";
            ++m_tally.usageWindows;
        } else {
            const DatabaseImage& image = Image();
            // The expected introduction is the first 19 lines, each followed by CR LF, in shown
            // form; a line past the end adds only CR LF.
            std::string introduction;
            for (int n = 0; n < kIntroductionLines; ++n)
                introduction += image.Line(n) + "\r\n";
            if (now.text != text::ShownTextUtf8(introduction))
                return info.name + " shows another introduction than the file's first 19 lines";
            if (now.caption != image.ShownLine(0))
                return info.name + " has the caption " + Quoted(now.caption) + ", not the title line " +
                       Quoted(image.ShownLine(0));
            // Only the Open dialog and the two buttons open a database; the
            // main window takes no input while the dialog is up.
            m_introductionShown = true;
            // The flag from the previous look is used, so an introduction that appears at the
            // first look after the dialog closed counts as chosen. Otherwise DatabasePath tells
            // which button opened it.
            if (m_fileDialogWasUp)
                ++m_tally.chosenOpens;
            else if (DatabasePath == "SAT100.TXT")
                ++m_tally.sat100Opens;
            else if (DatabasePath == "GRE.TXT")
                ++m_tally.greOpens;
        }
        // Counted once per window: at its first look, or when it is reported as made anew.
        if (made || known == m_infos.end())
            ++m_tally.infoWindows;
        seen[info.identity] = now;
    }
    m_infos = std::move(seen);
    return {};
}

std::string Inspector::CheckMain(const WindowView& main)
{
    const MainView view = View(main);
    const bool wordToMeaning = main.Checked(IDC_WORD_TO_MEANING);
    // Exactly one of the two direction buttons must be checked, and the menu's marks must match
    // them.
    if (wordToMeaning == main.Checked(IDC_MEANING_TO_WORD))
        return "the direction buttons are both checked or both not";
    if (MenuItemChecked(main, ID_SET_WORD_TO_MEANING) != wordToMeaning ||
        MenuItemChecked(main, ID_SET_MEANING_TO_WORD) == wordToMeaning)
        return "the direction marks of the menu and the buttons disagree";
    if (CheckedSlots(main).size() > 1)
        return "more than one option is checked";

    // Open Database and Close Database must be enabled one at a time; an enabled Close Database
    // means a database is open.
    const bool open = !MenuItemGrayed(main, ID_FILE_CLOSE_DATABASE);
    if (open == !MenuItemGrayed(main, ID_FILE_OPEN_DATABASE))
        return "Open Database and Close Database are both enabled or both grayed";
    bool anyShown = false;
    bool allShown = true;
    // Options are shown all together or not at all.
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        anyShown = anyShown || main.Visible(id);
        allShown = allShown && main.Visible(id);
    }
    if (anyShown != allShown)
        return "some options are shown and some hidden";

    std::string problem;
    // A closed window must show the fixed caption, question and result with an empty answer, with
    // no options and with GO!! and Next >> disabled. A close is tallied only when the previous
    // look showed another caption.
    if (!open) {
        if (view.caption != kCaption || view.question != kClosedQuestion || view.result != kClosedResult ||
            !view.answer.empty())
            problem = "the closed window shows " + Quoted(view.caption) + ", " + Quoted(view.question) + ", " +
                      Quoted(view.result) + ", " + Quoted(view.answer);
        else if (anyShown || main.Enabled(IDC_GO) || main.Enabled(IDC_NEXT))
            problem = "the closed window shows options or offers GO!! or Next >>";
        else if (m_last && m_last->caption != kCaption)
            ++m_tally.closes;
    } else {
        // The title is compared with the file only when the caption changes, so a later edit of
        // the file's first line does not fault a caption shown before it.
        const bool captionChanged = !m_last || m_last->caption != view.caption;
        if (!StartsWith(view.caption, kCaption + " - [") || view.caption.back() != ']')
            problem = "the open window's caption is " + Quoted(view.caption);
        else if (captionChanged &&
                 view.caption != text::ShownTextUtf8(kCaption + " - [" + Image().Line(0) + "]"))
            problem =
                "the caption " + Quoted(view.caption) + " is not the title line " + Quoted(Image().ShownLine(0));
        else if (!main.Enabled(IDC_NEXT))
            problem = "Next >> is disabled while a database is open";
        else if (main.Enabled(IDC_GO) != allShown)
            problem = "GO!! is offered without options, or options without GO!!";
        else
            problem = allShown ? CheckQuestion(main, view) : CheckNoQuestion(view);
        // The verdict is checked only when the caption, buttons and question raised no problem.
        if (problem.empty())
            problem = CheckVerdict(main, view);
    }
    // The view is kept even when a problem is found, so the next look compares with what was
    // really on screen.
    m_last = view;
    return problem;
}

std::string Inspector::CheckQuestion(const WindowView& main, const MainView& view)
{
    // A question counts as new when its text, correct slot or any option differs. Without a last
    // view, changed is already true, so m_last is never read then.
    bool changed = !m_last || m_last->question != view.question || m_last->correctSlot != view.correctSlot;
    for (int slot = 0; slot < OptionCount; ++slot)
        changed = changed || m_last->options[slot] != view.options[slot];
    if (!changed)
        return {};
    // A new question must arrive with no option checked.
    if (!CheckedSlots(main).empty())
        return "a new question comes with an option checked";
    const int c = view.correctSlot;
    if (c < 1 || c > OptionCount)
        return "the correct slot is " + std::to_string(c);
    const DatabaseImage& image = Image();
    if (!image.Readable() || image.PairCount() < OptionCount)
        return "a question is shown from a database with fewer than five pairs";

    // The asked pair exists with the right option as its other side, and
    // every option is the other side of as many pairs as it appears on screen.
    const bool wordToMeaning = main.Checked(IDC_WORD_TO_MEANING);
    const std::string& right = view.options[c - 1];
    std::optional<std::int64_t> askedPair;
    // available[slot] counts the pairs whose other side shows as that slot's text. The asked pair
    // is the first whose two sides match the question and the right option.
    int available[OptionCount] = {};
    for (std::int64_t k = 0; k < image.PairCount(); ++k) {
        const std::string& asked = wordToMeaning ? image.ShownWord(k) : image.ShownMeaning(k);
        const std::string& shown = wordToMeaning ? image.ShownMeaning(k) : image.ShownWord(k);
        if (!askedPair && asked == view.question && shown == right)
            askedPair = k;
        for (int slot = 0; slot < OptionCount; ++slot)
            available[slot] += shown == view.options[slot] ? 1 : 0;
    }
    if (!askedPair)
        return "no pair of the file asks " + Quoted(view.question) + " with the answer " + Quoted(right) +
               " in slot " + std::to_string(c);
    for (int slot = 0; slot < OptionCount; ++slot) {
        // Repeated options are allowed only as far as pairs back them: if slots 2 and 4 both show
        // water, at least two pairs must have water as their other side.
        const int onScreen = static_cast<int>(std::count(view.options, view.options + OptionCount, view.options[slot]));
        if (onScreen > available[slot])
            return "option " + std::to_string(slot + 1) + " " + Quoted(view.options[slot]) + " is shown " +
                   std::to_string(onScreen) + " times but is the other side of " +
                   std::to_string(available[slot]) + " pairs";
    }
    // The expected answer box is the asked pair's word and meaning joined by CR LF, in shown form;
    // CheckVerdict compares the screen with it.
    m_answer = text::ShownTextUtf8(image.Word(*askedPair) + "\r\n" + image.Meaning(*askedPair));
    ++m_tally.questions;
    m_tally.meaningToWordQuestions += wordToMeaning ? 0 : 1;
    // A new question counts as coming from Next >> only when no introduction was shown at this
    // look and the caption is as before.
    if (!m_introductionShown && m_last && m_last->caption == view.caption)
        ++m_tally.nextQuestions;
    return {};
}

std::string Inspector::CheckNoQuestion(const MainView& view)
{
    if (view.question != kTooFewPairs && view.question != kUnreadable)
        return "no options, but the question line says " + Quoted(view.question);
    // A refusal already on screen at the last look is not checked again.
    if (m_last && m_last->question == view.question)
        return {};
    const DatabaseImage& image = Image();
    // An unreadable file must say kUnreadable. A readable one must have fewer than OptionCount
    // pairs and say kTooFewPairs.
    const std::string& expected = !image.Readable() ? kUnreadable : kTooFewPairs;
    if (image.Readable() && image.PairCount() >= OptionCount)
        return "no question from a database with " + std::to_string(image.PairCount()) + " pairs";
    if (view.question != expected)
        return "the question line says " + Quoted(view.question) + " instead of " + Quoted(expected);
    ++m_tally.noQuestions;
    return {};
}

std::string Inspector::CheckVerdict(const WindowView& main, const MainView& view)
{
    // An unchanged result and answer mean there is no new verdict.
    if (m_last && m_last->result == view.result && m_last->answer == view.answer)
        return {};
    // A Don't know. result kept from the last look is no verdict, whatever the answer box does.
    if (view.result == kClosedResult && m_last && m_last->result == kClosedResult)
        return {};
    if (view.result != kRight && view.result != kWrong)
        return "the result line says " + Quoted(view.result);
    const std::vector<int> slots = CheckedSlots(main);
    if (slots.empty())
        return "a verdict without a checked option";
    if (view.correctSlot < 1 || view.correctSlot > OptionCount)
        return "a verdict with the correct slot " + std::to_string(view.correctSlot);
    // A pick is right when it shows the right answer's text, as a twin does.
    const bool right = view.options[slots.front() - 1] == view.options[view.correctSlot - 1];
    // Only the first checked slot is judged. With slots 2 and 4 both showing water and slot 2
    // correct, picking slot 4 must say YES! You got it!.
    if (right != (view.result == kRight))
        return "option " + std::to_string(slots.front()) + " " + Quoted(view.options[slots.front() - 1]) +
               " judged " + Quoted(view.result) + " with slot " + std::to_string(view.correctSlot) + " " +
               Quoted(view.options[view.correctSlot - 1]) + " right";
    // The answer box must show the pair recorded by the latest new question.
    if (view.answer != m_answer)
        return "the answer box shows " + Quoted(view.answer) + ", not " + Quoted(m_answer);
    ++m_tally.verdicts;
    return {};
}
