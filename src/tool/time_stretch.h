// Slow recordings from WAVE files: the sound stretched in time with its
// pitch kept, so a learner hears a name slowly, not lower.
#pragma once

#include <string>
#include <string_view>

#include "logic/base/status.h"

namespace parlomat {

// How much longer a slow recording lasts: it plays at two thirds of the
// speed, as the slow spoken ones do.
inline constexpr double kSlowTempo = 2.0 / 3.0;

// Status::Ok when this build can stretch; otherwise NotSupported with the
// reason.
Status timeStretchAvailable();

// The WAVE image `wave` played at kSlowTempo with its pitch kept, as 16-bit
// PCM at the same rate and channels. Fails when `wave` is no WAVE image the
// loader reads, or where this build cannot stretch (Windows).
Status slowedWave(std::string_view wave, std::string& slowed);

}  // namespace parlomat
