// Real recordings for the tests: silent WAVE images of a given length,
// enciphered with the program's pass phrase, as the program finds them.
#pragma once

#include <filesystem>
#include <string>

namespace parlomat {

// `image` padded with zeros to a multiple of 8 bytes and enciphered.
std::string encipheredImage(std::string image);
// The enciphered image of a WAVE of `seconds` (8 kHz, 16-bit mono).
std::string encipheredRecording(double seconds);
// Writes that image to `path` (native), making its folders.
void writeRecording(const std::filesystem::path& path, double seconds);

}  // namespace parlomat
