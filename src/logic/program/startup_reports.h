// What the program tells the user of the problems its library reports.
#pragma once

#include "logic/base/status.h"

namespace parlomat {

// After the audio scan: nothing when no entry was refused; else the first
// full table ("Too many Folders!" or "Too many Images to Browse, using all we
// can!"), then "N Too many Images Found to Browse.".
void tellCatalogueOverflow();
// A recording that could not be read: "Decode error" first when its length
// was not whole blocks; the back-end is told in every case.
void tellRecordingProblem(const char* path, Status why);

}  // namespace parlomat
