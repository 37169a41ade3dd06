// Locating a recording in the audio folders and playing it.
#pragma once

#include <cstdint>

#include "logic/text/pascal_strings.h"
#include "logic/base/status.h"

namespace parlomat {

// The plaintext of the last recording handed to the sound call; it may still
// be playing from it. Only playSoundFile sets or releases it.
extern uint8_t* wavePtr;

// Told when the recording at `path` (program text) could not be read or
// deciphered, and why. Until the program sets one, the back-end is told
// (Platform::recordingUnreadable); null puts that back.
using RecordingProblemHandler = void (*)(const char* path, Status why);
void setRecordingProblemHandler(RecordingProblemHandler handler);

// `path` becomes "Audio/Alt" followed by `index` in decimal.
void getAudioAlternatePath(StringPtr path, int16_t index);
// 1 when the recording `fileName` (name and extension) can be opened in
// folder `folder` (0 the main folder; n the alternate folder n, but only while
// alternates are on). No other folder is tried.
int audioFileExists(int16_t folder, ConstStringPtr fileName);
// Plays `fileName` from folder `folder`, falling back to n - 1 ... 1 and then
// the main folder while a play fails. `synch` nonzero waits until it has
// played. 0 when a folder gave a playable recording, kNoSoundOutput when
// the sound output failed.
int16_t pronounceName(int16_t folder, ConstStringPtr fileName, int synch);
// What pronounceName and playSoundFile answer when the sound output itself
// cannot play (the recording may be sound); no other folder is tried then.
inline constexpr int16_t kNoSoundOutput = 2;

// Stops the current sound, deciphers the file `path` (recordings are always
// enciphered, so `decrypt` changes nothing) and plays it (waiting
// when `synch` is nonzero). 0 played or started, 1 failed, kNoSoundOutput
// when the recording was read but the sound output cannot play. A recording that
// plays on keeps its buffer in wavePtr until the next play.
int16_t playSoundFile(ConstStringPtr path, int decrypt, int synch);

}  // namespace parlomat
