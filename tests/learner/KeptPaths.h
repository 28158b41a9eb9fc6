#pragma once

// Action lists, one action a line, each replayed from a fresh program: paths
// that the learner found worth keeping, written so that a reader can follow
// them. Both window systems replay every one and judge it; those marked
// comparable are also played on the model and on Win32 and compared screen
// by screen, since each once showed a difference between the two.
//
// The main window's controls by position: 0 Quit, 1 the Problem Sets box,
// 2 Word to Meaning, 3 Meaning to Word, 5 the question, 6 to 10 the options,
// 14 GO!!, 15 Next >>, 16 the Preloaded Databases box, 17 SAT100,
// 18 GRE1265. An information window's: 0 OK, 1 the text. Commands: 16 the
// system menu's About, 61472 Minimize; 32771 Open Database, 32772 Close
// Database, 32777 About.

#include <cstddef>

struct KeptPath {
    const char* path;
    const char* actions;
    bool comparable;
};

extern const KeptPath kKeptPaths[];
extern const std::size_t kKeptPathCount;
