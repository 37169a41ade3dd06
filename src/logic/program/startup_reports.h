// What the program tells the user of the problems its library reports.
#pragma once

#include "logic/base/status.h"

namespace parlomat {

struct ProgramState;

// After the audio scan: nothing when no entry was refused; else "Too many
// Images to Browse, using all we can!", then "N Too many Images Found to
// Browse.".
void tellCatalogueOverflow(ProgramState& app);
// A recording that could not be read: "Decode error" first when its length
// was not whole blocks; the back-end is told in every case.
void tellRecordingProblem(ProgramState& app, const char* path, const Status& why);
// The settings could not be stored: the user is told why, so a change is
// not lost unnoticed.
void tellSettingsNotSaved(ProgramState& app, const Status& why);

}  // namespace parlomat
