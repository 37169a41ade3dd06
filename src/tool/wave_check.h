// Whether a WAVE image is one the program could play: on Linux the program's
// sound back-ends parse recordings with SDL2's WAVE loader, so that loader
// decides; on Windows the system's player does (PCM, as the script driver
// reads it).
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// True when the loader accepts `image` and it holds at least one sample
// frame. Otherwise false, with the loader's reason in `reason` when given.
// Needs no audio device and no SDL_Init.
bool isPlayableWave(std::string_view image, std::string* reason = nullptr);

// Whether the program plays the deciphered recording `plain` (block padding
// included): as the program does, chunk lengths that run past the image are
// cut to it before the loader sees them. `cut` tells what was cut, empty
// when nothing was.
bool isPlayableRecording(std::string plain, std::string* reason = nullptr,
                         std::string* cut = nullptr);

}  // namespace parlomat
