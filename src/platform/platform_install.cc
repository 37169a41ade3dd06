/*
 * A fallback Platform answers each call with nothing, zero or -1, except messageBox, which prints
 * to standard error. platform() hands out whichever back-end installPlatform last stored, or the
 * fallback while none is stored, so callers can use it before any back-end is installed.
 */
#include <cstdio>

#include "platform/platform.h"

namespace parlomat {

namespace {
// Stands in until a back-end is installed: messages go to standard error,
// everything else reports failure.
class FallbackPlatform final : public Platform {
 public:
  intptr_t runModalDialog(int16_t, WindowHandle, DialogProc, intptr_t) override { return -1; }
  void endDialog(WindowHandle, intptr_t) override {}
  void checkButton(WindowHandle, int, unsigned) override {}
  unsigned isButtonChecked(WindowHandle, int) override { return 0; }
  void setItemText(WindowHandle, int, const char*) override {}
  size_t getItemText(WindowHandle, int, char* buffer, size_t) override {
    // The size argument is ignored and a terminator is written regardless, so callers must pass a
    // buffer of at least one byte.
    buffer[0] = 0;
    return 0;
  }
  int listAddString(WindowHandle, int, const char*) override { return -1; }
  void listReset(WindowHandle, int) override {}
  int listGetSelection(WindowHandle, int) override { return -1; }
  void listSetSelection(WindowHandle, int, int) override {}
  int listGetText(WindowHandle, int, int, char*, size_t) override { return -1; }
  int listCount(WindowHandle, int) override { return 0; }
  WindowRect getWindowRect(WindowHandle) override { return {0, 0, 0, 0}; }
  void sizeWindow(WindowHandle, int, int) override {}
  int messageBox(const char* title, const char* text) override {
    fprintf(stderr, "%s: %s\n", title, text);
    return 1;
  }
  uintptr_t setTimer(unsigned, TimerProc) override { return 0; }
  void killTimer(uintptr_t) override {}
  bool playSound(const uint8_t*, size_t, bool, const char*) override { return false; }
  void stopSound() override {}
};

FallbackPlatform gFallback;
Platform* gInstalled = nullptr;
}  // namespace

// The choice is made on every call, so a back-end installed later takes effect for callers that
// look it up again.
Platform& platform() { return gInstalled != nullptr ? *gInstalled : gFallback; }

// The pointer is only stored, never deleted here; passing nullptr brings the fallback back.
void installPlatform(Platform* backEnd) { gInstalled = backEnd; }

}  // namespace parlomat
