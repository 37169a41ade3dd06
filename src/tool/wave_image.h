// Canonical PCM WAVE images: what the synthesiser's samples are stored as,
// and where such an image ends inside a block-padded plaintext.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

// A 44-byte RIFF/WAVE header and the samples: 16-bit little-endian mono PCM.
std::string waveImage(const std::vector<int16_t>& samples, int sampleRate);

// `plain` less the zero bytes an encoder added to fill the last 8-byte
// block, when its RIFF header says where the image ends and only zeros
// follow; otherwise `plain` as it is.
std::string withoutBlockPadding(std::string_view plain);

}  // namespace parlomat
