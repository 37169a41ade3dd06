/*
 * Builds recording paths as Pascal strings (the base folder, a numbered alternate folder or the
 * Slow subfolder) and checks whether a recording exists. A recording is played by deciphering it
 * into a buffer, holding its chunk lengths to the bytes present, and handing it to the platform's
 * sound call.
 */
#include "logic/sound/play_wave.h"

#include <cstdio>

#include "logic/catalogue/audio_folder.h"
#include "logic/cipher/crypto_interface.h"
#include "logic/files/native_files.h"
#include "logic/sound/wave_chunks.h"

namespace parlomat {

namespace {

// 256 bytes leave room for a Pascal string's 255 characters plus a terminator.
struct CPath {
  char text[256];
  explicit CPath(ConstStringPtr p) { pStrToC(p, text); }
};

}  // namespace

void getAudioAlternatePath(StringPtr path, int16_t index) {
  char text[32];
  snprintf(text, sizeof text, "Audio/Alt%d", index);
  pStrFromC(text, path);
}

void recordingPath(bool useAlts, int16_t folder, ConstStringPtr fileName, StringPtr path) {
  // Folder 0, or alternates turned off, gives the base folder. Folder 3 with alternates on gives
  // "Audio/Alt3/" followed by the file name.
  if (folder != 0 && useAlts)
    getAudioAlternatePath(path, folder);
  else
    getAudioBasePath(path);
  pStrCat(PString("/"), path);
  pStrCat(fileName, path);
}

void slowRecordingPath(ConstStringPtr fileName, StringPtr path) {
  getAudioBasePath(path);
  pStrCat(PString("/Slow/"), path);
  pStrCat(fileName, path);
}

int audioFileExists(FileSystem& files, bool useAlts, int16_t folder, ConstStringPtr fileName) {
  Str255 path;
  recordingPath(useAlts, folder, fileName, path);
  return ok(files.probeFile(nativePath(files, CPath(path).text))) ? 1 : 0;
}

Status playSoundFile(Platform& platform, FileSystem& files, WaveBuffer& wavePtr, ConstStringPtr path,
                     int synch) {
  CPath name(path);
  // The sound is stopped before the old buffer is freed, because it may still be playing from that
  // buffer.
  platform.stopSound();
  wavePtr.reset();
  uint8_t* text = nullptr;
  uint32_t size = 0;
  Status read = decryptFile(files, name.text, &text, &size);
  // wavePtr takes whatever decryptFile handed back before the status is checked, so the block is
  // freed even when reading failed.
  wavePtr.reset(text);
  if (!ok(read)) return read;
  // The chunk lengths are held to `size` before the sound call, so its loader is never asked for
  // more than the image holds.
  clampWaveChunks(wavePtr.get(), size);
  Status played = platform.playSound(wavePtr.get(), size, synch != 0, name.text);
  // A synchronous play has finished by now, so its buffer is freed here. An asynchronous one keeps
  // its buffer until the next play.
  if (synch != 0) wavePtr.reset();
  return played;
}

bool recordingUnreadable(const Status& status) {
  // NotPlayable and NoSoundOutput come from the sound call; any other failure means reading or
  // deciphering failed.
  return !ok(status) && status.code() != Status::NotPlayable && status.code() != Status::NoSoundOutput;
}

}  // namespace parlomat
