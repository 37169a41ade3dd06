/*
 * Loads SDL2 with dlopen once per process and looks up the functions the sound code calls, filling
 * an SdlFunctions table. begin stores a shared_future under gLoadMutex. startLoadingSdl runs the
 * load on a new thread together with an optional starter, while sdl() makes a deferred load that
 * runs on the caller's thread at the first get() when none has begun. Every later call reads that
 * same result. sdlLoadDone polls it without blocking, and takeEarlyStart hands out the starter's
 * outcome at most once.
 */
#include "desktop/sdl_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>

namespace parlomat::desktop {

namespace {

constexpr char kSdlFile[] = "libSDL2-2.0.so.0";

// Guards gLoad and gEarlyTaken; gLoad stays invalid until the first begin.
std::mutex gLoadMutex;
std::shared_future<SdlLibrary> gLoad;

// Only the first missing name goes into the error: with libm.so.6 the text names SDL_GetError, the
// first symbol looked up.
template <typename Function>
bool lookUp(void* handle, const char* name, Function* function, std::string* error) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    if (error->empty()) *error = std::string(name) + " is missing from the SDL2 library";
    return false;
  }
  *function = reinterpret_cast<Function>(address);
  return true;
}

bool gEarlyTaken = false;

// With startLoadingSdl this runs on the loading thread, and the starter runs only when every
// function was found.
SdlLibrary loadAndStart(SdlStarter start) {
  SdlLibrary library = loadSdlLibrary(kSdlFile);
  if (library.loaded && start != nullptr) {
    library.early.tried = true;
    library.early.started = start(library.functions, &library.early.error);
    // SDL's error text for this thread, which ends here.
    if (library.functions.TLSCleanup != nullptr) library.functions.TLSCleanup();
  }
  return library;
}

// The first caller decides. If sdl() comes before startLoadingSdl, the load is deferred and runs
// on sdl()'s thread, and the later startLoadingSdl does nothing, so its starter never runs.
void begin(std::launch policy, SdlStarter start) {
  std::lock_guard lock(gLoadMutex);
  if (!gLoad.valid()) gLoad = std::async(policy, loadAndStart, start).share();
}

}  // namespace

// Touches no shared state, so it can be called directly, as the tests do.
SdlLibrary loadSdlLibrary(const char* file) {
  SdlLibrary library;
  // Bound now, on the loading thread, not at the first sound.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    // dlerror's text is used when it has one; otherwise the file name is given.
    library.error = reason != nullptr ? reason : std::string(file) + " cannot be loaded";
    return library;
  }
  SdlFunctions& f = library.functions;
  std::string& e = library.error;
  // The bitwise & runs every lookup even after one fails.
  library.loaded = lookUp(handle, "SDL_GetError", &f.GetError, &e) &
                   lookUp(handle, "SDL_SetHint", &f.SetHint, &e) &
                   lookUp(handle, "SDL_InitSubSystem", &f.InitSubSystem, &e) &
                   lookUp(handle, "SDL_QuitSubSystem", &f.QuitSubSystem, &e) &
                   lookUp(handle, "SDL_RWFromConstMem", &f.RWFromConstMem, &e) &
                   lookUp(handle, "SDL_LoadWAV_RW", &f.LoadWAV_RW, &e) &
                   lookUp(handle, "SDL_FreeWAV", &f.FreeWAV, &e) &
                   lookUp(handle, "SDL_OpenAudioDevice", &f.OpenAudioDevice, &e) &
                   lookUp(handle, "SDL_CloseAudioDevice", &f.CloseAudioDevice, &e) &
                   lookUp(handle, "SDL_PauseAudioDevice", &f.PauseAudioDevice, &e) &
                   lookUp(handle, "SDL_QueueAudio", &f.QueueAudio, &e) &
                   lookUp(handle, "SDL_ClearQueuedAudio", &f.ClearQueuedAudio, &e) &
                   lookUp(handle, "SDL_GetQueuedAudioSize", &f.GetQueuedAudioSize, &e);
  // Only frees a little memory: an older SDL without it serves as well.
  f.TLSCleanup = reinterpret_cast<decltype(f.TLSCleanup)>(dlsym(handle, "SDL_TLSCleanup"));
  // On failure the table is cleared, so no half-filled pointers remain, and the handle is closed;
  // on success the handle stays open for the rest of the process.
  if (!library.loaded) {
    library.functions = {};
    dlclose(handle);
  }
  return library;
}

void startLoadingSdl(SdlStarter start) { begin(std::launch::async, start); }

const SdlFunctions* sdl() {
  begin(std::launch::deferred, nullptr);
  // gLoad is never reset once set, so the returned pointer stays valid.
  const SdlLibrary& library = gLoad.get();
  return library.loaded ? &library.functions : nullptr;
}

const char* sdlLoadError() {
  // Ensures a load has run; the text is empty when the library loaded.
  sdl();
  return gLoad.get().error.c_str();
}

bool sdlLoadDone() {
  std::lock_guard lock(gLoadMutex);
  // Returns false when no load has begun, and also for a deferred load, for which wait_for reports
  // deferred rather than ready.
  return gLoad.valid() && gLoad.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

EarlyStart takeEarlyStart() {
  {
    std::lock_guard lock(gLoadMutex);
    if (!gLoad.valid() || gEarlyTaken) return {};
    gEarlyTaken = true;
  }
  // The lock is released before waiting, so a slow load does not block begin or sdlLoadDone.
  return gLoad.get().early;
}

}  // namespace parlomat::desktop
