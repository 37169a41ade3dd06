// Whether a WAVE image is one the program could play: the program's sound
// back-ends parse recordings with SDL2's WAVE loader, so that loader decides.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// True when SDL's loader accepts `image` and it holds at least one sample
// frame. Otherwise false, with the loader's reason in `reason` when given.
// Needs no audio device and no SDL_Init.
bool isPlayableWave(std::string_view image, std::string* reason = nullptr);

}  // namespace parlomat
