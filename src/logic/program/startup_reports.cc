/*
 * Turns problems the library reports into what the user sees. An overflowing audio catalogue
 * becomes two error alerts, and an unreadable recording becomes an optional debug message followed
 * by a notice to the back-end. A failed settings save becomes one alert with its reason. The three
 * functions are independent and reach the user only through app.platform.
 */
#include "logic/program/startup_reports.h"

#include <cstdio>
#include <string>

#include "logic/dialogs/alerts.h"
#include "logic/program/program_state.h"
#include "logic/text/text_1252.h"

namespace parlomat {

void tellCatalogueOverflow(ProgramState& app) {
  const CatalogueWalk& walk = app.catalogue.walk;
  // The count of refused entries decides: zero means the scan fit, and nothing is shown.
  if (getOverFlowOfImagesCount(walk) == 0) return;
  // The walk reads one folder, so only the file table can fill.
  errorAlert(app.platform, 6, PString("Too many Images to Browse, using all we can!"));
  char message[64];
  // 64 bytes hold the fixed text with any int count, e.g. "7 Too many Images Found to Browse."
  snprintf(message, sizeof message, "%d Too many Images Found to Browse.", getOverFlowOfImagesCount(walk));
  errorAlert(app.platform, 6, PString(message));
}

void tellRecordingProblem(ProgramState& app, const char* path, const Status& why) {
  // Only BadLength adds "Decode error", and it comes before the back-end notice.
  if (why.code() == Status::BadLength) DebugStr(app.platform, PString("Decode error"));
  app.platform.recordingUnreadable(path);
}

void tellSettingsNotSaved(ProgramState& app, const Status& why) {
  // The reason is converted to code page 1252 for the alert and given a final full stop when it
  // lacks one, so an empty reason becomes ".".
  std::string reason = utf8ToCp1252(why.toString());
  if (reason.empty() || reason.back() != '.') reason += '.';
  const std::string message = "Your settings could not be saved: " + reason;
  errorAlert(app.platform, 0, PString(message.c_str()));
}

}  // namespace parlomat
