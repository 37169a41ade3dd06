// Locating a recording in the audio folders and playing it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "logic/base/status.h"
#include "logic/files/file_system.h"
#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

struct FreeBlock {
  void operator()(uint8_t* block) const { free(block); }
};
// The plaintext of the last recording handed to the sound call; it may still
// be playing from it. Only playSoundFile sets or releases it; its owner
// stops the sound before it lets it go.
using WaveBuffer = std::unique_ptr<uint8_t, FreeBlock>;

// `path` becomes "Audio/Alt" followed by `index` in decimal.
void getAudioAlternatePath(StringPtr path, int16_t index);
// `path` becomes the path of `fileName` in folder `folder` (0 the main
// folder; n the alternate folder n, but only while `useAlts`), cut at 255
// characters: a cut path names no recording, so a play fails instead of
// overflowing.
void recordingPath(bool useAlts, int16_t folder, ConstStringPtr fileName, StringPtr path);
// `path` becomes the path of the slow recording of `fileName`, in
// "Audio/Slow", cut at 255 characters as recordingPath cuts it.
void slowRecordingPath(ConstStringPtr fileName, StringPtr path);
// 1 when the recording `fileName` (name and extension) can be opened in
// folder `folder` as recordingPath names it. No other folder is tried.
int audioFileExists(FileSystem& files, bool useAlts, int16_t folder, ConstStringPtr fileName);

// Stops the current sound, deciphers the file `path` (recordings are always
// enciphered) and plays it, waiting when `synch` is nonzero. A recording
// that plays on keeps its buffer in `wavePtr` until the next play. Answers
// what failed: the file system's or the cipher's status when the recording
// could not be read or deciphered, else the sound call's.
Status playSoundFile(Platform& platform, FileSystem& files, WaveBuffer& wavePtr, ConstStringPtr path,
                     int synch);

// Whether `status` of playSoundFile says the recording itself could not be
// read or deciphered (not that the sound call refused it).
bool recordingUnreadable(const Status& status);

}  // namespace parlomat
