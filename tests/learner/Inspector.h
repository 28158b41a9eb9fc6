#pragma once

// The learner's judge: after every action it looks at every window of the
// program and at the folders, and says what is wrong, if anything. It keeps
// what it saw last, so that it can tell what an action changed, and checks
// each new question, verdict, caption and information window against the
// database file it came from.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/learner/DatabaseImage.h"
#include "tests/learner/Screen.h"
#include "tests/learner/WatchedFolders.h"

// What the learner met and checked in a run, for its report.
struct Tally {
    long questions = 0;      // new questions checked against their file
    long noQuestions = 0;    // refusals to ask, checked against their file
    long verdicts = 0;       // new verdicts and answers checked
    long infoWindows = 0;    // new information windows checked
    long messageBoxes = 0;
    long fileDialogs = 0;
    long modalDialogs = 0;   // About boxes
    long deepestNesting = 0; // modal boxes open at once
    // What each command of the program showed; a command that silently did
    // nothing leaves its count at zero.
    long sat100Opens = 0;    // introductions of SAT100.TXT opened by its button
    long greOpens = 0;       // introductions of GRE.TXT opened by its button
    long chosenOpens = 0;    // introductions of a file chosen in the Open dialog
    long usageWindows = 0;   // usage texts (How to Use, F1)
    long closes = 0;         // open databases closed
    long nextQuestions = 0;  // new questions of the database already open
    long meaningToWordQuestions = 0;
    long digitPicks = 0;     // options picked by their digit keys
};

// The modal boxes open at the moment, innermost last.
enum class BoxKind { MessageBox, FileDialog, Dialog };

struct Moment {
    bool programRunning = false;
    std::vector<BoxKind> boxes;
    // What the main window looked like when the innermost box opened.
    const std::string* mainAtBox = nullptr;
    // Identities of the top-level windows made since the last look.
    const std::vector<std::uintptr_t>* newWindows = nullptr;
};

class Inspector {
public:
    explicit Inspector(const WatchedFolders& folders) : m_folders(folders) {}

    // What is wrong with the screen; empty when all is well.
    std::string Check(const Screen& screen, const Moment& moment);
    // Forgets what it saw: a new program starts.
    void Forget();
    Tally& Counts() { return m_tally; }
    const Tally& Counts() const { return m_tally; }

private:
    struct MainView {
        std::string caption;
        std::string question;
        std::string options[OptionCount];
        int correctSlot = 0;
        std::string result;
        std::string answer;
    };
    struct InfoRecord {
        std::string caption;
        std::string text;
    };

    std::string CheckWindows(const Screen& screen, const Moment& moment, const WindowView& main);
    std::string CheckMain(const WindowView& main);
    std::string CheckQuestion(const WindowView& main, const MainView& view);
    std::string CheckNoQuestion(const MainView& view);
    std::string CheckVerdict(const WindowView& main, const MainView& view);
    std::string CheckInfoWindows(const Screen& screen, const Moment& moment);
    static MainView View(const WindowView& main);
    const DatabaseImage& Image();

    const WatchedFolders& m_folders;
    Tally m_tally;
    std::optional<MainView> m_last;
    // What the answer box shows for the question on screen: its pair's word
    // and meaning, shown.
    std::string m_answer;
    std::map<std::uintptr_t, InfoRecord> m_infos;
    // Whether the Open dialog was up at the previous look and at this one,
    // and whether this look found a database's introduction newly shown.
    bool m_fileDialogWasUp = false;
    bool m_fileDialogUp = false;
    bool m_introductionShown = false;
    std::optional<DatabaseImage> m_image;
    std::string m_imagePath;
    std::uint64_t m_imageGeneration = 0;
};
