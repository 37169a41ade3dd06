// The timed sequence that speaks a range of rows of the name list (or the
// typed name), each name a set number of times with a pause between sayings.
#pragma once

#include <cstdint>

#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

// The sequence's state, one record: a fresh record is a fresh start.
struct SaySequenceState {
  int sayStartIndex = 0;      // the row being said; -1: the typed name
  int sayStopIndex = 0;       // the last row of the run
  int repeatsUntilIndex = 0;  // repeat countdown of the current row
  uintptr_t timerID = 0;      // the sequence timer, 0 when none runs
  int useAlt = 0;             // the pronunciation said last: 0 main, N AltN
  Str255 lastNameSaid = {0};  // whose pronunciations the repeats go through
};
extern SaySequenceState gSaySequence;
inline int& gSayStartIndex = gSaySequence.sayStartIndex;
inline int& gSayStopIndex = gSaySequence.sayStopIndex;
inline int& gRepeatsUntilIndex = gSaySequence.repeatsUntilIndex;
inline uintptr_t& gTimerID = gSaySequence.timerID;

// Speaks `name` once, waiting until it has played. 0 when it was spoken.
int16_t sayName(ConstStringPtr name);
// Back to no sequence: the timer stopped, no row, no name said yet.
void resetSaySequence();
// Starts the sequence timer with a period of `secs` seconds; false when the
// back-end could make no timer.
bool startTimer(int secs);
void stopTimer();
void myTimerProc(WindowHandle hwnd, unsigned messg, uintptr_t idEvent, unsigned long time);
// One step of the sequence.
void timerCallback();
// Ends the sequence and turns a "Say Many" run off.
void stopSayingAll();

// The pause of the preferences in whole seconds: the fraction dropped, and a
// value below 0 or beyond a day (or not a number) brought into that range.
int delayWholeSeconds(float delay);
// Adds with the result held to the range of an int.
int addClamped(int a, int b);

}  // namespace parlomat
