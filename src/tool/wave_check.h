// Whether a WAVE image is one the program could play: on Linux the program's
// sound back-ends parse recordings with SDL2's WAVE loader, so that loader
// decides; on Windows the system's player does (PCM, as the script driver
// reads it).
#pragma once

#include <string>
#include <string_view>

#include "logic/base/status.h"

namespace parlomat {

// Status::Ok when the loader accepts `image` and it holds at least one
// sample frame; otherwise Status::NotPlayable with the loader's reason.
// Needs no audio device and no SDL_Init.
Status checkPlayableWave(std::string_view image);

// Whether the program plays the deciphered recording `plain` (block padding
// included): as the program does, chunk lengths that run past the image are
// cut to it before the loader sees them. `cut` tells what was cut, empty
// when nothing was.
Status checkPlayableRecording(std::string plain, std::string* cut = nullptr);

}  // namespace parlomat
