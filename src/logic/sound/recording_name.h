// A recording's file name is its name followed by the extension ".QebA".
#pragma once

#include "logic/text/pascal_strings.h"

namespace parlomat {

inline constexpr char kAudioExtension[] = ".QebA";
inline constexpr int kAudioExtensionLength = 5;

// Appends ".QebA" to `name` (cut at 255 characters).
void addAudioExtension(StringPtr name);
// Drops the last five characters of a file name (all of a shorter one).
void removeAudioExtension(StringPtr fileName);

}  // namespace parlomat
