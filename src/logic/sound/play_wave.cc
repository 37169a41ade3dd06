#include "logic/sound/play_wave.h"

#include <cstdio>
#include <cstdlib>

#include "logic/cipher/crypto_interface.h"
#include "logic/catalogue/audio_folder.h"
#include "logic/sound/wave_chunks.h"
#include "logic/settings/user_prefs.h"
#include "logic/files/file_system.h"
#include "logic/files/native_files.h"
#include "platform/platform.h"

namespace parlomat {

uint8_t* wavePtr = nullptr;

namespace {

// The path of `fileName` in folder `folder`, cut at 255 characters (a cut
// path names no recording, so the play fails instead of overflowing).
void recordingPath(int16_t folder, ConstStringPtr fileName, StringPtr path) {
  if (folder != 0 && gUserPrefs.UseAlts != 0)
    getAudioAlternatePath(path, folder);
  else
    getAudioBasePath(path);
  pStrCat(PString("/"), path);
  pStrCat(fileName, path);
}

void tellBackEnd(const char* path, Status) { platform().recordingUnreadable(path); }

RecordingProblemHandler gProblemHandler = tellBackEnd;

struct CPath {
  char text[256];
  explicit CPath(ConstStringPtr p) { pStrToC(p, text); }
};

}  // namespace

void setRecordingProblemHandler(RecordingProblemHandler handler) {
  gProblemHandler = handler != nullptr ? handler : tellBackEnd;
}

void getAudioAlternatePath(StringPtr path, int16_t index) {
  char text[32];
  snprintf(text, sizeof text, "Audio/Alt%d", index);
  pStrFromC(text, path);
}

int audioFileExists(int16_t folder, ConstStringPtr fileName) {
  Str255 path;
  recordingPath(folder, fileName, path);
  return ok(probeFile(nativePath(CPath(path).text))) ? 1 : 0;
}

int16_t pronounceName(int16_t folder, ConstStringPtr fileName, int synch) {
  for (;; --folder) {
    Str255 path;
    recordingPath(folder, fileName, path);
    int16_t result = playSoundFile(path, 1, synch);
    if (result == 0 || result == kNoSoundOutput || folder <= 0) return result;
  }
}

int16_t playSoundFile(ConstStringPtr path, int, int synch) {
  CPath name(path);
  platform().stopSound();
  free(wavePtr);
  wavePtr = nullptr;
  uint32_t size = 0;
  if (Status status = decryptFile(name.text, &wavePtr, &size); !ok(status)) {
    gProblemHandler(name.text, status);
    return 1;
  }
  parlomat::clampWaveChunks(wavePtr, size);
  int16_t result = 0;
  if (!platform().playSound(wavePtr, size, synch != 0, name.text))
    result = platform().soundOutputError() != nullptr ? kNoSoundOutput : 1;
  if (synch != 0) {
    free(wavePtr);
    wavePtr = nullptr;
  }
  return result;
}

}  // namespace parlomat
