// A recording that declares a huge data chunk, played the whole way through
// the program's reading and the headless back-end's use of SDL's WAVE
// loader: the loader never asks for more than the recording holds.
#include <gtest/gtest.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <string>

#include "headless/headless_platform.h"
#include "logic/files/file_system.h"
#include "logic/sound/play_wave.h"
#include "recordings.h"
#include "temp_folder.h"
#include "test_wave.h"

namespace parlomat {

namespace {

std::string chunk(const std::string& id, uint32_t declared, const std::string& body) {
  return id + littleEndian(declared, 4) + body;
}

std::string riff(const std::string& chunks) {
  return "RIFF" + littleEndian(uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const std::string kFmt = makeWave(8000, 1, 16, 0).substr(12, 24);  // a whole "fmt " chunk

// The largest block SDL asked for; requests beyond any recording's size are
// refused, as a memory limit would.
size_t gLargestRequest = 0;
constexpr size_t kRefusedAbove = 64u << 20;

void* limitedMalloc(size_t size) {
  if (size > gLargestRequest) gLargestRequest = size;
  return size > kRefusedAbove ? nullptr : malloc(size);
}
void* limitedCalloc(size_t count, size_t size) {
  if (count * size > gLargestRequest) gLargestRequest = count * size;
  return count * size > kRefusedAbove ? nullptr : calloc(count, size);
}
void* limitedRealloc(void* block, size_t size) {
  if (size > gLargestRequest) gLargestRequest = size;
  return size > kRefusedAbove ? nullptr : realloc(block, size);
}

TEST(ClampWaveChunks, ARecordingDeclaringHugeDataPlaysWhatItHolds) {
  TempFolder folder;
  HeadlessPlatform platform;
  WaveBuffer wave;
  std::string samples(4000, '\0');
  writeFileBytes("Audio/Huge.QebA",
                 encipheredImage(riff(kFmt + chunk("data", 0xFFFFFFF0u, samples))));

  SDL_malloc_func oldMalloc;
  SDL_calloc_func oldCalloc;
  SDL_realloc_func oldRealloc;
  SDL_free_func oldFree;
  SDL_GetMemoryFunctions(&oldMalloc, &oldCalloc, &oldRealloc, &oldFree);
  SDL_SetMemoryFunctions(limitedMalloc, limitedCalloc, limitedRealloc, free);
  gLargestRequest = 0;
  Status result = playSoundFile(platform, systemFileSystem(), wave, PString("Audio/Huge.QebA"), 1);
  SDL_SetMemoryFunctions(oldMalloc, oldCalloc, oldRealloc, oldFree);

  EXPECT_EQ(result, Status::Ok);
  EXPECT_LE(gLargestRequest, samples.size() + 64);
  ASSERT_FALSE(platform.transcript().empty());
  EXPECT_EQ(platform.transcript().back().rfind("play \"Audio/Huge.QebA\" wait", 0), 0u)
      << platform.transcript().back();
}

}  // namespace

}  // namespace parlomat
