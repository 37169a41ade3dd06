// The timed sequence that speaks a range of rows of the name list (or the
// typed name), each name a set number of times with a pause between sayings.
#pragma once

#include <cstdint>

#include "logic/toolbox/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

extern int gSayStartIndex;      // the row being said; -1: the typed name
extern int gSayStopIndex;       // the last row of the run
extern int gRepeatsUntilIndex;  // repeat countdown of the current row
extern uintptr_t gTimerID;      // the sequence timer, 0 when none runs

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
