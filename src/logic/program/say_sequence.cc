#include "logic/program/say_sequence.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "logic/names/accented_names.h"
#include "logic/sound/play_wave.h"
#include "logic/sound/recording_name.h"
#include "logic/settings/user_prefs.h"
#include "logic/resources/control_ids.h"
#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/program/name_list.h"
#include "logic/program/typed_name.h"

namespace parlomat {

SaySequenceState gSaySequence;

namespace {

int& useAlt = gSaySequence.useAlt;
StringPtr const lastNameSaid = gSaySequence.lastNameSaid;

bool sameName(ConstStringPtr a, ConstStringPtr b) { return a[0] == b[0] && memcmp(a + 1, b + 1, a[0]) == 0; }

// The repeats of a name go through its pronunciations in turn: main, Alt1,
// Alt2, ... while each exists, then the main recording again.
void updateUseAlt(ConstStringPtr name, ConstStringPtr fileName) {
  if (gUserPrefs.UseAlts == 0 || !sameName(name, lastNameSaid) || useAlt >= INT16_MAX) {
    useAlt = 0;
  } else {
    useAlt = audioFileExists(int16_t(useAlt + 1), fileName) ? useAlt + 1 : 0;
  }
  pStrCopy(name, lastNameSaid);
}

void endWithError(const char* message) {
  stopSayingAll();
  errorAlert(1, PString(message));
}

// Without a timer the sequence could never go on: it ends here instead of
// leaving "Say Many" pressed with nothing to come.
void restartAfterSaying() {
  if (!startTimer(delayWholeSeconds(gUserPrefs.DelayTime))) stopSayingAll();
}

// Says `name` and goes on, or ends the sequence saying why: a machine that
// cannot sound at all is told so, not that the name is missing.
void sayAndGoOn(ConstStringPtr name, const char* notFound) {
  const int16_t result = sayName(name);
  if (result == 0) {
    restartAfterSaying();
  } else if (result == kNoSoundOutput) {
    const char* reason = platform().soundOutputError();
    endWithError(("No sound output: " + std::string(reason != nullptr ? reason : "")).c_str());
  } else {
    endWithError(notFound);
  }
}

void sayRow() {
  LSetSelect(1, winIndexToCell(int16_t(gSayStartIndex)), gListHdl);
  char text[256];
  int16_t len = 255;
  LGetCell(text, &len, winIndexToCell(int16_t(gSayStartIndex)), gListHdl);
  text[len] = 0;
  xpCtoPstr(text);
  auto* name = reinterpret_cast<unsigned char*>(text);
  checkHiAsciiNamesList(name);
  sayAndGoOn(name, "Name not found.");
}

void sayTypedName() {
  Str255 name;
  getEditText(gSpeakDlgHdl, kNameList, name);
  if (name[0] == 0) {
    stopSayingAll();
    return;
  }
  const char* notFound = "Name not found. You must choose from the list below the text entry box.";
  if (resolveTypedName(name))
    sayAndGoOn(name, notFound);
  else
    endWithError(notFound);
}

}  // namespace

int delayWholeSeconds(float delay) {
  constexpr float kDay = 86400;
  if (!(delay > 0)) return 0;
  return delay >= kDay ? int(kDay) : int(delay);
}

int addClamped(int a, int b) {
  long long sum = (long long)a + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return int(sum);
}

int16_t sayName(ConstStringPtr name) {
  Str255 fileName;
  pStrCopy(name, fileName);
  addAudioExtension(fileName);
  // A non-zero selector has just been found in its alternate folder.
  updateUseAlt(name, fileName);
  return pronounceName(int16_t(useAlt), fileName, 1);
}

void resetSaySequence() {
  stopTimer();
  gSaySequence = SaySequenceState{};
}

bool startTimer(int secs) {
  gTimerID = platform().setTimer(unsigned(secs) * 1000u, myTimerProc);
  return gTimerID != 0;
}

void stopTimer() {
  if (gTimerID != 0) platform().killTimer(gTimerID);
  gTimerID = 0;
}

void myTimerProc(WindowHandle, unsigned, uintptr_t, unsigned long) { timerCallback(); }

void timerCallback() {
  if (gSayStartIndex > gSayStopIndex) {
    stopSayingAll();
    return;
  }
  stopTimer();
  int old = gRepeatsUntilIndex;
  gRepeatsUntilIndex = addClamped(gRepeatsUntilIndex, -1);
  if (old <= 0) {
    gRepeatsUntilIndex = addClamped(gUserPrefs.RepeatTimes, -1);
    ++gSayStartIndex;
    // A name said zero times or fewer is not said at all, on any row.
    if (gSayStartIndex > gSayStopIndex || gUserPrefs.RepeatTimes <= 0) {
      stopSayingAll();
      return;
    }
  }
  if (gSayStartIndex >= getNumListBoxItems(gListHdl)) {
    stopSayingAll();
    return;
  }
  if (gSayStartIndex >= 0)
    sayRow();
  else
    sayTypedName();
}

void stopSayingAll() {
  stopTimer();
  if (gUserPrefs.SayingAll != 1) return;
  // The run is over: its button pops up and the run is off.
  setButtonState(gSpeakDlgHdl, kSayManyButton, 0);
  gUserPrefs.SayingAll = 0;
  stopTimer();
}

}  // namespace parlomat
