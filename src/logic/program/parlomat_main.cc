/*
 * Runs the program once through free functions: reset the shared state, register the dialogs, scan
 * through the given reader, and report any catalogue overflow. It then reads the preferences, runs
 * the main dialog and writes the preferences.
 */
#include "logic/program/parlomat_main.h"

#include "logic/catalogue/audio_folder.h"
#include "logic/sound/play_wave.h"
#include "logic/settings/user_prefs.h"
#include "logic/resources/dialog_templates.h"
#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/program_dialogs.h"
#include "logic/program/program_state.h"
#include "logic/program/startup_reports.h"
#include "logic/base/parlomat_exit.h"

namespace parlomat {

int runParlomat() { return runParlomatWith(readAudioFolder); }

int runParlomatWith(Status (*readCatalogue)()) {
  resetProgramState();
  registerProgramDialogs();
  setRecordingProblemHandler(tellRecordingProblem);
  Status scanned = readCatalogue();
  // The overflow report comes before the failure check, so it is made whatever the scan answered.
  tellCatalogueOverflow();
  if (!ok(scanned)) {
    DebugStr(PString("Missing Audio! Reinstall."));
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
