// Practice: the Listen and Say drills over the names of the current filter,
// modal over the learner's main dialog, fed into one schedule per name that
// brings each back when it is due; the learner's progress kept in a file of
// the library's (logic/practice/progress.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/practice/progress.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

struct PracticeState {
  Progress progress;
  bool loaded = false;              // read at the first opening
  std::string current;              // the name practised now; empty: none due
  std::vector<std::string> choices;  // Listen's names, as the buttons show them
  bool answered = false;            // Listen: picked; Say: heard
  uint64_t questions = 0;           // asked so far, to vary the draws
  bool toldUnsaved = false;         // a failed save has been told
};

// Opens the Practice dialog over `owner`.
void openPractice(ProgramState& app, WindowHandle owner);
void initPracticeDlg(ProgramState& app, WindowHandle theDialog);
int doPracticeButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// Enter: the next name, once the present one is answered.
bool practiceOk(ProgramState& app, WindowHandle theDialog);
// The dialog is seen: Listen plays its first name.
void practiceDlgShown(ProgramState& app, WindowHandle theDialog);

}  // namespace parlomat
