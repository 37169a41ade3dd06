// The learner's main dialog, for a library with a names file: the main
// dialog's controls, and beside them how the chosen name is said (its
// respelling and IPA), where it lies on the Moon (the map), Slow and
// Practice. A library without a names file gets the main dialog alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "logic/map/map_drawing.h"
#include "logic/names/library_names.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

struct LearnerState {
  LibraryNames names;                                 // the library's, read at start-up
  bool open = false;                                  // the learner's dialog is the main one
  bool seen = false;                                  // it has appeared on screen
  MapCache mapCache;                                  // the shaded discs
  MapImage mapImage;                                  // the map last drawn
  std::optional<MapState> mapShown;                   // what it shows
};

// Keeps the library's names file as start-up read it: none leaves the
// program as it always was; what a damaged one could not give is told once.
void adoptLibraryNames(ProgramState& app, LibraryNames names);
// Whether the library's names file gave any name: the main dialog is then
// the learner's.
bool hasLibraryNames(const ProgramState& app);
// The names file's row for the recording `name` (program text, no
// extension), or null.
const NameRow* nameRowOf(const ProgramState& app, const std::string& name);

// Sets the learner's controls up once the main dialog's are.
void initLearnerDlg(ProgramState& app, WindowHandle theDialog);
// The dialog has appeared: the map, when shown, is drawn now (never before,
// so that it costs the program's start nothing).
void learnerDlgShown(ProgramState& app, WindowHandle theDialog);
// The learner's controls' commands; the name list's changes show the name
// chosen. The main dialog's own commands go on to doSearchDlgButtons.
int doLearnerButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// After the program itself selected a row (a sequence saying it, the list
// rebuilt): the line and the map follow.
void showChosenName(ProgramState& app);

}  // namespace parlomat
