/*
 * Runs the program: reads the audio folder and the preferences, runs the main dialog modally in
 * front of all windows, and then writes the preferences back.
 */
#include "logic/shell/parlomat_main.h"

#include "logic/playwave/audio_folder.h"
#include "logic/prefs/parlomat_prefs.h"
#include "logic/resources/dialog_templates.h"
#include "logic/shell/dialog_stack.h"

namespace parlomat {

int runParlomat() {
  readAudioFolder();
  readUserPrefs();
  GetNewDialog(kMainDialogID, nullptr, kInFrontOfAll);
  // This runs after the modal main dialog has returned, so it saves anything committed there.
  writeUserPrefs();
  return 1;
}

}  // namespace parlomat
