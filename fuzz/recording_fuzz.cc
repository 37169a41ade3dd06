// Fuzz target: the bytes of a recording file, read and deciphered as the
// program does, chunk lengths cut to the image, then loaded by SDL's WAVE
// loader. Whatever the bytes, no step may ask for much more memory than
// the file holds. An input whose first byte is odd is a plaintext that is
// enciphered into the file first, so that mutations reach the WAVE layout
// as well as the cipher.
#include <SDL_audio.h>
#include <SDL_rwops.h>
#include <SDL_stdinc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "logic/cipher/crypto_interface.h"
#include "logic/cipher/cipher_blocks.h"
#include "logic/sound/wave_chunks.h"

namespace parlomat {

namespace {

std::string gPath;
size_t gLargest = 0;

void* countedMalloc(size_t size) {
  if (size > gLargest) gLargest = size;
  return malloc(size);
}
void* countedCalloc(size_t count, size_t size) {
  if (count * size > gLargest) gLargest = count * size;
  return calloc(count, size);
}
void* countedRealloc(void* block, size_t size) {
  if (size > gLargest) gLargest = size;
  return realloc(block, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = getenv("TMPDIR");
  gPath = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp") + "/recording-fuzz-" +
          std::to_string(getpid()) + ".QebA";
  SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, free);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    std::string cipher;
    if (!encipherPadded(bytes, password, cipher)) abort();
    bytes = cipher;
  }
  size = bytes.size();
  FILE* file = fopen(gPath.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && fwrite(bytes.data(), 1, size, file) != size) abort();
  fclose(file);

  uint8_t* plain = nullptr;
  uint32_t length = 0;
  Status result = decryptFile(systemFileSystem(), gPath.c_str(), &plain, &length);
  unlink(gPath.c_str());
  if (!ok(result)) {
    free(plain);
    return 0;
  }
  if (length != size) abort();  // the plaintext is exactly as long as the file
  parlomat::clampWaveChunks(plain, length);

  gLargest = 0;
  SDL_RWops* source = SDL_RWFromConstMem(plain, int(length));
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 sampleBytes = 0;
  if (source != nullptr && SDL_LoadWAV_RW(source, 1, &spec, &samples, &sampleBytes) != nullptr) {
    SDL_FreeWAV(samples);
  }
  // Decoding ADPCM gives four times its bytes; nothing should need more than
  // a few times the image.
  if (gLargest > size_t(length) * 8 + (64u << 10)) {
    fprintf(stderr, "SDL asked for %zu bytes for an image of %u\n", gLargest, length);
    abort();
  }
  free(plain);
  return 0;
}

}  // namespace parlomat
