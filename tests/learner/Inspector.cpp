#include "tests/learner/Inspector.h"

#include <algorithm>

#include "database/database.h"
#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Menu.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "tests/learner/WindowNames.h"

using platform::Window;

namespace {

const std::string kCaption = "Wordloom 1.0";
const std::string kClosedQuestion = "Please open a vocab list or database from the File Menu.";
const std::string kClosedResult = "Don't know.";
const std::string kRight = "YES! You got it!";
const std::string kWrong = "No! Correct answer is:";
const std::string kTooFewPairs = "This database holds fewer than five word pairs.";
const std::string kUnreadable = "This database cannot be read.";
const std::string kHelpCaption = "How do I use this program?";
constexpr int kIntroductionLines = 19;

std::string TextOf(Window& dialog, int id)
{
    Window* control = dialog.ChildById(id);
    return control ? control->Text() : "<no control " + std::to_string(id) + ">";
}

bool Enabled(Window& dialog, int id)
{
    Window* control = dialog.ChildById(id);
    return control && control->IsEnabled();
}

bool Checked(Window& dialog, int id)
{
    Window* control = dialog.ChildById(id);
    return control && control->Check() == BST_CHECKED;
}

bool MenuItemGrayed(Window& main, UINT command)
{
    return main.MenuBar() && (main.MenuBar()->StateOf(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

bool MenuItemChecked(Window& main, UINT command)
{
    return main.MenuBar() && (main.MenuBar()->StateOf(command, MF_BYCOMMAND) & MF_CHECKED);
}

// The checked option slots, 1 to 5.
std::vector<int> CheckedSlots(Window& main)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= 5; ++slot)
        if (Checked(main, IDC_OPTION1 + slot - 1))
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

void Inspector::Forget()
{
    m_last.reset();
    m_infos.clear();
    m_image.reset();
    m_imagePath.clear();
    m_asked.clear();
    m_right.clear();
}

std::string Inspector::Picture(Window& main)
{
    std::string picture = main.Text() + (main.IsEnabled() ? "|on" : "|off") + (main.IsMinimized() ? "|min" : "");
    for (const auto& control : main.Children())
        picture += "|" + std::to_string(control->Id()) + ":" + control->Text() + ":" +
                   std::to_string(control->IsVisibleFlag()) + std::to_string(control->IsEnabled()) +
                   std::to_string(control->Check());
    for (UINT command = ID_FILE_OPEN_DATABASE; command <= ID_HELP_ABOUT; ++command)
        picture += "|" + std::to_string(main.MenuBar() ? main.MenuBar()->StateOf(command, MF_BYCOMMAND) : 0);
    return picture;
}

const DatabaseImage& Inspector::Image()
{
    if (!m_image || m_imagePath != DatabasePath || m_imageGeneration != m_folders.Generation()) {
        m_image.emplace(m_folders.Expected(DatabasePath));
        m_imagePath = DatabasePath;
        m_imageGeneration = m_folders.Generation();
    }
    return *m_image;
}

Inspector::MainView Inspector::View(Window& main) const
{
    MainView view;
    view.caption = main.Text();
    view.question = TextOf(main, IDC_QUESTION);
    for (int slot = 0; slot < 5; ++slot)
        view.options[slot] = TextOf(main, IDC_OPTION1 + slot);
    if (auto* dialog = dynamic_cast<CQuizDlg*>(main.Wrapper()))
        view.correctSlot = dialog->GetCorrectSlot();
    view.result = TextOf(main, IDC_RESULT);
    view.answer = TextOf(main, IDC_ANSWER);
    return view;
}

std::string Inspector::Check(const Moment& moment)
{
    if (std::string files = m_folders.CheckEntries(); !files.empty())
        return files;
    const std::vector<NamedWindow> windows = NamedWindows();
    if (!moment.programRunning) {
        if (!windows.empty())
            return "window " + windows.front().name + " outlives the program";
        return {};
    }
    Window* main = FindWindow("main");
    if (!main)
        return "the program runs without its main window";
    if (std::string problem = CheckWindows(moment, *main); !problem.empty())
        return problem;
    if (std::string problem = CheckInfoWindows(moment); !problem.empty())
        return problem;
    return CheckMain(*main);
}

std::string Inspector::CheckWindows(const Moment& moment, Window& main)
{
    int abouts = 0;
    for (const NamedWindow& named : NamedWindows()) {
        abouts += named.name == "about" ? 1 : 0;
        // Every other window is owned, through its owners, by the main window.
        Window* owner = named.window;
        for (int depth = 0; owner && owner != &main && depth < 8; ++depth)
            owner = owner->Owner();
        if (owner != &main)
            return "window " + named.name + " has no owner chain to the main window";
    }
    if (abouts > 1)
        return "two About boxes at once";
    if (Window* focus = platform::GetFocus(); focus && !platform::IsWindow(focus))
        return "the focus is on a window that is gone";

    const bool boxOpen = !moment.boxes.empty();
    if (main.IsEnabled() == boxOpen)
        return boxOpen ? "the main window takes input while a modal box is open"
                       : "the main window stays disabled with no modal box open";
    if (boxOpen && moment.mainAtBox && Picture(main) != *moment.mainAtBox)
        return "the main window changed while a modal box was open";
    return {};
}

std::string Inspector::CheckInfoWindows(const Moment& moment)
{
    std::map<Window*, InfoRecord> seen;
    for (const NamedWindow& named : NamedWindows()) {
        if (named.window->Id() != static_cast<int>(IDD_INFO))
            continue;
        Window& info = *named.window;
        InfoRecord now{info.Text(), TextOf(info, IDC_INFO_TEXT)};
        const bool made = moment.newWindows &&
                          std::count(moment.newWindows->begin(), moment.newWindows->end(), &info) > 0;
        const auto known = m_infos.find(&info);
        if (!made && known != m_infos.end()) {
            if (known->second.caption != now.caption || known->second.text != now.text)
                return named.name + " changed its caption or text";
        } else if (now.caption == kHelpCaption) {
            if (!StartsWith(now.text, "This is a very simple applet") ||
                std::count(now.text.begin(), now.text.end(), '\n') != 32)
                return named.name + " shows another usage text";
        } else {
            const DatabaseImage& image = Image();
            std::string introduction;
            for (int n = 0; n < kIntroductionLines; ++n)
                introduction += image.Line(n) + "\r\n";
            if (now.text != introduction)
                return named.name + " shows another introduction than the file's first 19 lines";
            if (now.caption != image.Line(0))
                return named.name + " has the caption " + Quoted(now.caption) + ", not the title line " +
                       Quoted(image.Line(0));
        }
        if (made || known == m_infos.end())
            ++m_tally.infoWindows;
        seen[&info] = now;
    }
    m_infos = std::move(seen);
    return {};
}

std::string Inspector::CheckMain(Window& main)
{
    const MainView view = View(main);
    const bool wordToMeaning = Checked(main, IDC_WORD_TO_MEANING);
    if (wordToMeaning == Checked(main, IDC_MEANING_TO_WORD))
        return "the direction buttons are both checked or both not";
    if (MenuItemChecked(main, ID_SET_WORD_TO_MEANING) != wordToMeaning ||
        MenuItemChecked(main, ID_SET_MEANING_TO_WORD) == wordToMeaning)
        return "the direction marks of the menu and the buttons disagree";
    if (CheckedSlots(main).size() > 1)
        return "more than one option is checked";

    const bool open = !MenuItemGrayed(main, ID_FILE_CLOSE_DATABASE);
    if (open == !MenuItemGrayed(main, ID_FILE_OPEN_DATABASE))
        return "Open Database and Close Database are both enabled or both grayed";
    bool anyShown = false;
    bool allShown = true;
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        anyShown = anyShown || main.ChildById(id)->IsVisibleFlag();
        allShown = allShown && main.ChildById(id)->IsVisibleFlag();
    }
    if (anyShown != allShown)
        return "some options are shown and some hidden";

    std::string problem;
    if (!open) {
        if (view.caption != kCaption || view.question != kClosedQuestion || view.result != kClosedResult ||
            !view.answer.empty())
            problem = "the closed window shows " + Quoted(view.caption) + ", " + Quoted(view.question) + ", " +
                      Quoted(view.result) + ", " + Quoted(view.answer);
        else if (anyShown || Enabled(main, IDC_GO) || Enabled(main, IDC_NEXT))
            problem = "the closed window shows options or offers GO!! or Next >>";
    } else {
        const bool captionChanged = !m_last || m_last->caption != view.caption;
        if (!StartsWith(view.caption, kCaption + " - [") || view.caption.back() != ']')
            problem = "the open window's caption is " + Quoted(view.caption);
        else if (captionChanged && view.caption != kCaption + " - [" + Image().Line(0) + "]")
            problem = "the caption " + Quoted(view.caption) + " is not the title line " + Quoted(Image().Line(0));
        else if (!Enabled(main, IDC_NEXT))
            problem = "Next >> is disabled while a database is open";
        else if (Enabled(main, IDC_GO) != allShown)
            problem = "GO!! is offered without options, or options without GO!!";
        else
            problem = allShown ? CheckQuestion(main, view) : CheckNoQuestion(view);
        if (problem.empty())
            problem = CheckVerdict(main, view);
    }
    m_last = view;
    return problem;
}

std::string Inspector::CheckQuestion(Window& main, const MainView& view)
{
    bool changed = !m_last || m_last->question != view.question || m_last->correctSlot != view.correctSlot;
    for (int slot = 0; slot < 5; ++slot)
        changed = changed || m_last->options[slot] != view.options[slot];
    if (!changed)
        return {};
    if (!CheckedSlots(main).empty())
        return "a new question comes with an option checked";
    const int c = view.correctSlot;
    if (c < 1 || c > 5)
        return "the correct slot is " + std::to_string(c);
    const DatabaseImage& image = Image();
    if (!image.Readable() || image.PairCount() < 5)
        return "a question is shown from a database with fewer than five pairs";

    // The asked pair exists with the right option as its other side, and
    // every option is the other side of as many pairs as it appears on screen.
    const bool wordToMeaning = Checked(main, IDC_WORD_TO_MEANING);
    const std::string& right = view.options[c - 1];
    bool askedFound = false;
    int available[5] = {};
    for (std::int64_t k = 0; k < image.PairCount(); ++k) {
        const std::string& asked = wordToMeaning ? image.Word(k) : image.Meaning(k);
        const std::string& shown = wordToMeaning ? image.Meaning(k) : image.Word(k);
        askedFound = askedFound || (asked == view.question && shown == right);
        for (int slot = 0; slot < 5; ++slot)
            available[slot] += shown == view.options[slot] ? 1 : 0;
    }
    if (!askedFound)
        return "no pair of the file asks " + Quoted(view.question) + " with the answer " + Quoted(right) +
               " in slot " + std::to_string(c);
    for (int slot = 0; slot < 5; ++slot) {
        const int onScreen = static_cast<int>(std::count(view.options, view.options + 5, view.options[slot]));
        if (onScreen > available[slot])
            return "option " + std::to_string(slot + 1) + " " + Quoted(view.options[slot]) + " is shown " +
                   std::to_string(onScreen) + " times but is the other side of " +
                   std::to_string(available[slot]) + " pairs";
    }
    m_asked = view.question;
    m_right = right;
    m_wordToMeaning = wordToMeaning;
    ++m_tally.questions;
    return {};
}

std::string Inspector::CheckNoQuestion(const MainView& view)
{
    if (view.question != kTooFewPairs && view.question != kUnreadable)
        return "no options, but the question line says " + Quoted(view.question);
    if (m_last && m_last->question == view.question)
        return {};
    const DatabaseImage& image = Image();
    const std::string& expected = !image.Readable() ? kUnreadable : kTooFewPairs;
    if (image.Readable() && image.PairCount() >= 5)
        return "no question from a database with " + std::to_string(image.PairCount()) + " pairs";
    if (view.question != expected)
        return "the question line says " + Quoted(view.question) + " instead of " + Quoted(expected);
    ++m_tally.noQuestions;
    return {};
}

std::string Inspector::CheckVerdict(Window& main, const MainView& view)
{
    if (m_last && m_last->result == view.result && m_last->answer == view.answer)
        return {};
    if (view.result == kClosedResult && m_last && m_last->result == kClosedResult)
        return {};
    if (view.result != kRight && view.result != kWrong)
        return "the result line says " + Quoted(view.result);
    const std::vector<int> slots = CheckedSlots(main);
    if (slots.empty())
        return "a verdict without a checked option";
    if ((slots.front() == view.correctSlot) != (view.result == kRight))
        return "option " + std::to_string(slots.front()) + " judged " + Quoted(view.result) + " with slot " +
               std::to_string(view.correctSlot) + " right";
    const std::string expected = m_wordToMeaning ? m_asked + "\r\n" + m_right : m_right + "\r\n" + m_asked;
    if (view.answer != expected)
        return "the answer box shows " + Quoted(view.answer) + ", not " + Quoted(expected);
    ++m_tally.verdicts;
    return {};
}
