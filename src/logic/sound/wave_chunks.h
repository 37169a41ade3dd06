// RIFF chunk lengths held to the image that carries them. SDL's WAVE loader
// allocates whatever length a chunk declares before it reads the chunk, so a
// few kilobytes declaring 4 GiB would make it ask for 4 GiB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace parlomat {

struct ChunkClamp {
  bool clamped = false;  // some chunk declared more bytes than the image holds
  std::string what;      // the first such chunk, told for a person; empty if none
};

// Cuts, in place, every chunk length of the RIFF/WAVE image `image` that runs
// past its end down to the bytes that are there, as players do with a cut
// recording. The loader also reads an image that begins with "WAVE" with no
// RIFF header; anything else is left alone: the loader refuses it without
// allocating.
ChunkClamp clampWaveChunks(uint8_t* image, size_t size);

}  // namespace parlomat
