// Loading SDL2 at run time: every function found and bound to the right
// symbol, and a clear reason when the library is not there or not SDL.
#include <gtest/gtest.h>

#include <string>

#include "desktop/sdl_library.h"
#include "test_wave.h"

namespace parlomat {

namespace {

TEST(SdlLibraryTest, TheSystemLibraryGivesFunctionsThatWork) {
  const desktop::SdlLibrary library = desktop::loadSdlLibrary("libSDL2-2.0.so.0");
  ASSERT_TRUE(library.loaded) << library.error;
  EXPECT_EQ(library.error, "");
  const desktop::SdlFunctions& sdl = library.functions;
  std::string pcm;
  for (int i = 0; i < 100; ++i) appendSample16(pcm, int16_t(i * 50));
  const std::string wave = pcmWaveImage(8000, 1, 16, pcm);
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  ASSERT_NE(sdl.LoadWAV_RW(sdl.RWFromConstMem(wave.data(), int(wave.size())), 1, &format,
                           &samples, &length),
            nullptr)
      << sdl.GetError();
  EXPECT_EQ(format.freq, 8000);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(samples), length), pcm);
  sdl.FreeWAV(samples);
  EXPECT_EQ(sdl.LoadWAV_RW(sdl.RWFromConstMem("RIFF", 4), 1, &format, &samples, &length),
            nullptr);
  EXPECT_STRNE(sdl.GetError(), "");
  // The table the program uses is the same library's.
  ASSERT_NE(desktop::sdl(), nullptr) << desktop::sdlLoadError();
  EXPECT_EQ(desktop::sdl()->LoadWAV_RW, sdl.LoadWAV_RW);
}

TEST(SdlLibraryTest, ALibraryThatCannotServeSaysWhy) {
  struct Case {
    const char* file;
    const char* reasonHas;
  };
  for (const Case& c : {Case{"libparlomat-no-such-library.so.0", "libparlomat-no-such-library.so.0"},
                        Case{"libm.so.6", "SDL_GetError is missing from the SDL2 library"}}) {
    const desktop::SdlLibrary library = desktop::loadSdlLibrary(c.file);
    EXPECT_FALSE(library.loaded) << c.file;
    EXPECT_EQ(library.functions.LoadWAV_RW, nullptr) << c.file;
    EXPECT_NE(library.error.find(c.reasonHas), std::string::npos) << library.error;
  }
}

}  // namespace

}  // namespace parlomat
