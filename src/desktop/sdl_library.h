// SDL2 loaded at run time, not at process start: its shared library and the
// thirty-odd it pulls in load on a thread of their own once the first dialog
// has been shown, and the sound calls go through this one table.
#pragma once

#include <SDL.h>

#include <string>

namespace parlomat::desktop {

struct SdlFunctions {
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_RWFromConstMem) RWFromConstMem;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&SDL_FreeWAV) FreeWAV;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_QueueAudio) QueueAudio;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
  decltype(&SDL_TLSCleanup) TLSCleanup;  // null before SDL 2.0.16
};

// What the start on the loading thread gave, handed over once: not tried
// when there was none, or when it has been taken already.
struct EarlyStart {
  bool tried = false;
  bool started = false;
  std::string error;
};
// The outcome of loading: every function, or why not.
struct SdlLibrary {
  SdlFunctions functions{};
  bool loaded = false;
  std::string error;
  EarlyStart early;
};

// Loads the shared library `file` and looks up every function in it.
SdlLibrary loadSdlLibrary(const char* file);

// Starts an SDL subsystem: true, or false with SDL's reason in `*error`.
using SdlStarter = bool (*)(const SdlFunctions& sdl, std::string* error);

// Starts loading SDL2 on a thread of its own, and then `start` there too
// when given (its waits, such as a sound server's, kept off the caller's
// thread); nothing when a load has begun already. Call it once the first
// dialog has been shown: the dynamic loader serves one load at a time, so
// Qt's plug-ins would wait for SDL's thirty-odd libraries, and the two
// threads slow each other down on a machine with few cores.
void startLoadingSdl(SdlStarter start = nullptr);

// True once a load has ended, loaded or not: sdl() then returns at once.
bool sdlLoadDone();

EarlyStart takeEarlyStart();

// SDL2's functions, waiting for a load under way or loading now; null when
// the library cannot be loaded, and sdlLoadError() says why.
const SdlFunctions* sdl();
const char* sdlLoadError();

}  // namespace parlomat::desktop
