// The Windows build has no SoundTouch: a slow recording is refused, saying
// where one can be made.
#include "tool/time_stretch.h"

namespace parlomat {

Status timeStretchAvailable() {
  return Status(Status::NotSupported,
                "slow recordings need SoundTouch, which the Windows build of parlomat-tool does not have; "
                "build --from-wav on Linux makes them");
}

Status slowedWave(std::string_view, std::string&) { return timeStretchAvailable(); }

}  // namespace parlomat
