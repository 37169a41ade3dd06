#include "logic/program/startup_reports.h"

#include <cstdio>

#include "logic/catalogue/catalogue.h"
#include "logic/dialogs/alerts.h"
#include "platform/platform.h"

namespace parlomat {

void tellCatalogueOverflow() {
  if (getOverFlowOfImagesCount() == 0) return;
  if (gFirstOverflow == CatalogueOverflow::Folders)
    DebugStr(PString("Too many Folders!"));
  else
    errorAlert(6, PString("Too many Images to Browse, using all we can!"));
  char message[64];
  snprintf(message, sizeof message, "%d Too many Images Found to Browse.", getOverFlowOfImagesCount());
  errorAlert(6, PString(message));
}

void tellRecordingProblem(const char* path, Status why) {
  if (why == Status::BadLength) DebugStr(PString("Decode error"));
  platform().recordingUnreadable(path);
}

}  // namespace parlomat
