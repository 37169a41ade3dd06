// The timed sequence that speaks a range of rows of the name list (or the
// typed name), each name a set number of times with a pause between sayings.
#pragma once

#include <cstdint>

#include "logic/base/status.h"
#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

// The sequence's state: a fresh record is no sequence.
struct SaySequenceState {
  int gSayStartIndex = 0;      // the row being said; -1: the typed name
  int gSayStopIndex = 0;       // the last row of the run
  int gRepeatsUntilIndex = 0;  // repeat countdown of the current row
  uintptr_t gTimerID = 0;      // the sequence timer, 0 when none runs
  int useAlt = 0;              // the pronunciation said last: 0 main, N AltN
  Str255 lastNameSaid = {0};   // whose pronunciations the repeats go through
};

// Speaks `name` once, waiting until it has played; what failed when it was
// not spoken.
Status sayName(ProgramState& app, ConstStringPtr name);
// Plays `fileName` from folder `folder`, falling back to n - 1 ... 1 and then
// the main folder while a play fails; a machine that cannot sound at all
// tries no other folder. `synch` nonzero waits until it has played.
Status pronounceName(ProgramState& app, int16_t folder, ConstStringPtr fileName, int synch);
// Plays the recording at `path`, telling the user of one that could not be
// read as the program tells it.
Status playAndTell(ProgramState& app, ConstStringPtr path, int synch);
// Puts in `path` the slow recording of `fileName` where the library has one;
// leaves `path` as it is otherwise.
void useSlowRecording(ProgramState& app, ConstStringPtr fileName, StringPtr path);

// Starts the sequence timer with a period of `secs` seconds; false when the
// back-end could make no timer.
bool startTimer(ProgramState& app, int secs);
void stopTimer(ProgramState& app);
void myTimerProc(ProgramState& app, WindowHandle hwnd, unsigned messg, uintptr_t idEvent,
                 unsigned long time);
// One step of the sequence.
void timerCallback(ProgramState& app);
// Ends the sequence and turns a "Say Many" run off.
void stopSayingAll(ProgramState& app);

// The pause of the preferences in whole seconds: the fraction dropped, and a
// value below 0 or beyond a day (or not a number) brought into that range.
int delayWholeSeconds(float delay);
// Adds with the result held to the range of an int.
int addClamped(int a, int b);

}  // namespace parlomat
