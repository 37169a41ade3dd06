#include "logic/program/parlomat.h"

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/learner.h"
#include "logic/program/program_dialogs.h"
#include "logic/program/startup_reports.h"
#include "logic/resources/dialog_templates.h"

namespace parlomat {

Parlomat::Parlomat(Platform& platform, FileSystem& files) : state_(platform, files) {
  registerProgramDialogs(state_);
}

Parlomat::~Parlomat() {
  // The welcome recording may still play from the buffer about to go.
  if (state_.wavePtr != nullptr) state_.platform.stopSound();
}

Status readLibrary(FileSystem& files, Catalogue& catalogue, LibraryNames& names) {
  Status scanned = readAudioFolder(files, catalogue);
  if (ok(scanned)) names = readLibraryNamesFile(files);
  return scanned;
}

int Parlomat::runParlomat() {
  return runParlomatWith([this](Catalogue& catalogue, LibraryNames& names) {
    return readLibrary(state_.files, catalogue, names);
  });
}

int Parlomat::runParlomatWith(const LibraryReader& read) {
  LibraryNames names;
  Status scanned = read(state_.catalogue, names);
  tellCatalogueOverflow(state_);
  if (!ok(scanned)) {
    DebugStr(state_.platform, PString("Missing Audio! Reinstall."));
    return 1;
  }
  readUserPrefs(state_.files, state_.gUserPrefs);
  adoptLibraryNames(state_, std::move(names));
  if (hasLibraryNames(state_)) state_.learning = readLearningPrefs(state_.files);
  const int16_t mainDialog = hasLibraryNames(state_) ? kLearnerDialogID : kMainDialogID;
  // A main dialog that never opened changed nothing: the stored settings
  // are left as they are.
  if (!ok(runNewDialog(state_.platform, state_.dialogs, mainDialog, kInFrontOfAll))) return 1;
  keepSettings();
  return 1;
}

bool Parlomat::mainDialogOpen() const { return state_.dialogs.gDlgStack > 0; }

void Parlomat::keepSettings() {
  Status stored = writeUserPrefs(state_.files, state_.gUserPrefs);
  if (ok(stored)) {
    PrefsBytes bytes;
    encodeUserPrefs(state_.gUserPrefs, bytes);
    state_.platform.preferencesWritten(bytes, sizeof bytes);
    // Only a learner's dialog has settings of its own to keep.
    if (state_.learner.open) stored = writeLearningPrefs(state_.files, state_.learning);
  }
  if (!ok(stored)) tellSettingsNotSaved(state_, stored);
}

}  // namespace parlomat
