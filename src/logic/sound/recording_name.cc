/*
 * Adds or drops the five-character audio extension on a Pascal string.
 */
#include "logic/sound/recording_name.h"

namespace parlomat {

void addAudioExtension(StringPtr name) { pStrCat(PString(kAudioExtension), name); }

void removeAudioExtension(StringPtr fileName) {
  // Only the length byte changes. A name of five characters or fewer becomes empty; for example, a
  // length of 3 becomes 0.
  fileName[0] = static_cast<unsigned char>(fileName[0] > kAudioExtensionLength ? fileName[0] - kAudioExtensionLength : 0);
}

}  // namespace parlomat
