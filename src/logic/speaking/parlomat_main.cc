/*
 * Runs the program with the catalogue reader passed in, so another scan can be supplied;
 * runParlomat passes readAudioFolder.
 */
#include "logic/speaking/parlomat_main.h"

#include "logic/playwave/audio_folder.h"
#include "logic/playwave/play_wave.h"
#include "logic/prefs/parlomat_prefs.h"
#include "logic/resources/dialog_templates.h"
#include "logic/shell/alerts.h"
#include "logic/shell/dialog_stack.h"
#include "logic/speaking/program_dialogs.h"
#include "logic/speaking/program_state.h"
#include "logic/speaking/startup_reports.h"
#include "logic/toolbox/parlomat_exit.h"

namespace parlomat {

int runParlomat() { return runParlomatWith(readAudioFolder); }

int runParlomatWith(Status (*readCatalogue)()) {
  // The program state is reset and the dialogs registered before the catalogue is read.
  resetProgramState();
  registerProgramDialogs();
  setRecordingProblemHandler(tellRecordingProblem);
  Status scanned = readCatalogue();
  // An overflow is reported whether or not the scan succeeded.
  tellCatalogueOverflow();
  if (!ok(scanned)) {
    DebugStr(PString("Missing Audio! Reinstall."));
    // A failed scan calls parlomatExit(1) before the preferences are read.
    parlomatExit(1);
  }
  readUserPrefs();
  // A main dialog that never opened changed nothing: the stored settings
  // are left as they are.
  if (!ok(runNewDialog(kMainDialogID, kInFrontOfAll))) return 1;
  writeUserPrefs();
  return 1;
}

}  // namespace parlomat
