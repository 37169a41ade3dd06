#include "logic/program/say_sequence.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/files/native_files.h"
#include "logic/program/program_state.h"
#include "logic/program/startup_reports.h"
#include "logic/program/typed_name.h"
#include "logic/resources/control_ids.h"
#include "logic/sound/recording_name.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

bool sameName(ConstStringPtr a, ConstStringPtr b) { return a[0] == b[0] && memcmp(a + 1, b + 1, a[0]) == 0; }

// The repeats of a name go through its pronunciations in turn: main, Alt1,
// Alt2, ... while each exists, then the main recording again.
void updateUseAlt(ProgramState& app, ConstStringPtr name, ConstStringPtr fileName) {
  SaySequenceState& say = app.saySequence;
  if (app.gUserPrefs.UseAlts == 0 || !sameName(name, say.lastNameSaid) || say.useAlt >= INT16_MAX) {
    say.useAlt = 0;
  } else {
    say.useAlt = audioFileExists(app.files, true, int16_t(say.useAlt + 1), fileName) ? say.useAlt + 1 : 0;
  }
  pStrCopy(name, say.lastNameSaid);
}

void endWithError(ProgramState& app, const std::string& message) {
  stopSayingAll(app);
  errorAlert(app.platform, 1, PString(message.c_str()));
}

// Without a timer the sequence could never go on: it ends here instead of
// leaving "Say Many" pressed with nothing to come.
void restartAfterSaying(ProgramState& app) {
  if (!startTimer(app, delayWholeSeconds(app.gUserPrefs.DelayTime))) stopSayingAll(app);
}

// Says `name` and goes on, or ends the sequence saying why: a machine that
// cannot sound at all is told so, not that the name is missing.
void sayAndGoOn(ProgramState& app, ConstStringPtr name, const char* notFound) {
  const Status said = sayName(app, name);
  if (ok(said))
    restartAfterSaying(app);
  else if (said.code() == Status::NoSoundOutput)
    endWithError(app, "No sound output: " + utf8ToCp1252(said.message()));
  else
    endWithError(app, notFound);
}

// The row's name as the program keeps it, its plain spelling taken back to
// the accented name it stands for.
void sayRow(ProgramState& app) {
  ListRec* gListHdl = &app.nameList.listRecord;
  const int row = app.saySequence.gSayStartIndex;
  LSetSelect(app.platform, 1, winIndexToCell(int16_t(row)), gListHdl);
  showChosenName(app);
  char text[256];
  int16_t len = 255;
  LGetCell(text, &len, winIndexToCell(int16_t(row)), gListHdl);
  xpCtoPstr(text);
  auto* name = reinterpret_cast<unsigned char*>(text);
  checkHiAsciiNamesList(app.hiAsciiNames, name);
  sayAndGoOn(app, name, "Name not found.");
}

void sayTypedName(ProgramState& app) {
  Str255 name;
  getEditText(app.platform, app.nameList.gSpeakDlgHdl, kNameList, name);
  if (name[0] == 0) {
    stopSayingAll(app);
    return;
  }
  const char* notFound = "Name not found. You must choose from the list below the text entry box.";
  if (resolveTypedName(app, name))
    sayAndGoOn(app, name, notFound);
  else
    endWithError(app, notFound);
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

Status sayName(ProgramState& app, ConstStringPtr name) {
  Str255 fileName;
  pStrCopy(name, fileName);
  addAudioExtension(fileName);
  // A non-zero selector has just been found in its alternate folder.
  updateUseAlt(app, name, fileName);
  return pronounceName(app, int16_t(app.saySequence.useAlt), fileName, 1);
}

Status pronounceName(ProgramState& app, int16_t folder, ConstStringPtr fileName, int synch) {
  for (;; --folder) {
    Str255 path;
    recordingPath(app.gUserPrefs.UseAlts != 0, folder, fileName, path);
    // Slow, the main recording is said slowly where there is a slow one.
    if (folder <= 0 && app.learner.open && app.learning.slow) useSlowRecording(app, fileName, path);
    Status played = playAndTell(app, path, synch);
    if (ok(played) || played.code() == Status::NoSoundOutput || folder <= 0) return played;
  }
}

Status playAndTell(ProgramState& app, ConstStringPtr path, int synch) {
  Status played = playSoundFile(app.platform, app.files, app.wavePtr, path, synch);
  if (recordingUnreadable(played)) tellRecordingProblem(app, pStrText(path).c_str(), played);
  return played;
}

void useSlowRecording(ProgramState& app, ConstStringPtr fileName, StringPtr path) {
  Str255 slow;
  slowRecordingPath(fileName, slow);
  if (ok(app.files.probeFile(nativePath(app.files, pStrText(slow).c_str())))) pStrCopy(slow, path);
}

bool startTimer(ProgramState& app, int secs) {
  auto proc = [&app](WindowHandle hwnd, unsigned messg, uintptr_t idEvent, unsigned long time) {
    myTimerProc(app, hwnd, messg, idEvent, time);
  };
  app.saySequence.gTimerID = app.platform.setTimer(unsigned(secs) * 1000u, proc);
  return app.saySequence.gTimerID != 0;
}

void stopTimer(ProgramState& app) {
  uintptr_t& gTimerID = app.saySequence.gTimerID;
  if (gTimerID != 0) app.platform.killTimer(gTimerID);
  gTimerID = 0;
}

void myTimerProc(ProgramState& app, WindowHandle, unsigned, uintptr_t, unsigned long) { timerCallback(app); }

void timerCallback(ProgramState& app) {
  SaySequenceState& say = app.saySequence;
  const UserPrefs& gUserPrefs = app.gUserPrefs;
  if (say.gSayStartIndex > say.gSayStopIndex) {
    stopSayingAll(app);
    return;
  }
  stopTimer(app);
  int old = say.gRepeatsUntilIndex;
  say.gRepeatsUntilIndex = addClamped(say.gRepeatsUntilIndex, -1);
  if (old <= 0) {
    say.gRepeatsUntilIndex = addClamped(gUserPrefs.RepeatTimes, -1);
    ++say.gSayStartIndex;
    // A name said zero times or fewer is not said at all, on any row.
    if (say.gSayStartIndex > say.gSayStopIndex || gUserPrefs.RepeatTimes <= 0) {
      stopSayingAll(app);
      return;
    }
  }
  if (say.gSayStartIndex >= getNumListBoxItems(&app.nameList.listRecord)) {
    stopSayingAll(app);
    return;
  }
  if (say.gSayStartIndex >= 0)
    sayRow(app);
  else
    sayTypedName(app);
}

void stopSayingAll(ProgramState& app) {
  stopTimer(app);
  if (app.gUserPrefs.SayingAll != 1) return;
  // The run is over: its button pops up and the run is off.
  setButtonState(app.platform, app.nameList.gSpeakDlgHdl, kSayManyButton, 0);
  app.gUserPrefs.SayingAll = 0;
  stopTimer(app);
}

}  // namespace parlomat
