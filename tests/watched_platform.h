// A back-end seen from the program's side: every platform call passes on to
// it as it is, but sounds, which are noted and not played (the tests need
// no sound output). Noted in order: "init ID" and "shown ID" (the showing,
// wParam 1) of each dialog, and "play PATH" (UTF-8); each followed by
// " unseen" when the dialog it belongs to was not on the screen then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace parlomat {

class WatchedPlatform final : public Platform {
 public:
  // `onScreen` tells whether an open dialog is on the screen now.
  WatchedPlatform(Platform& inner, std::function<bool(WindowHandle)> onScreen)
      : inner_(inner), onScreen_(std::move(onScreen)) {}

  std::vector<std::string> notes;
  // The dialogs initialised and still running, innermost last.
  const std::vector<WindowHandle>& open() const { return open_; }

  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc, intptr_t initParam) override;
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override {}

  void endDialog(WindowHandle dlg, intptr_t result) override { inner_.endDialog(dlg, result); }
  void checkButton(WindowHandle dlg, int item, unsigned state) override { inner_.checkButton(dlg, item, state); }
  unsigned isButtonChecked(WindowHandle dlg, int item) override { return inner_.isButtonChecked(dlg, item); }
  void setItemText(WindowHandle dlg, int item, const char* text) override { inner_.setItemText(dlg, item, text); }
  size_t getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) override {
    return inner_.getItemText(dlg, item, buffer, capacity);
  }
  void listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) override {
    inner_.listSetRows(dlg, item, rows);
  }
  int listGetSelection(WindowHandle dlg, int item) override { return inner_.listGetSelection(dlg, item); }
  void listSetSelection(WindowHandle dlg, int item, int row) override { inner_.listSetSelection(dlg, item, row); }
  void setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) override {
    inner_.setItemUnicodeText(dlg, item, utf8);
  }
  void showItem(WindowHandle dlg, int item, bool shown) override { inner_.showItem(dlg, item, shown); }
  PictureArea pictureArea(WindowHandle dlg, int item) override { return inner_.pictureArea(dlg, item); }
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override {
    inner_.setItemPicture(dlg, item, picture);
  }
  WindowRect getWindowRect(WindowHandle dlg) override { return inner_.getWindowRect(dlg); }
  void sizeWindow(WindowHandle dlg, int width, int height) override { inner_.sizeWindow(dlg, width, height); }
  int messageBox(const char* title, const char* text) override { return inner_.messageBox(title, text); }
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override { return inner_.setTimer(periodMs, proc); }
  void killTimer(uintptr_t id) override { inner_.killTimer(id); }
  int64_t currentTime() override { return inner_.currentTime(); }
  int32_t utcOffset() override { return inner_.utcOffset(); }
  uint64_t randomSeed() override { return inner_.randomSeed(); }

 private:
  Platform& inner_;
  std::function<bool(WindowHandle)> onScreen_;
  std::vector<WindowHandle> open_;
};

// The name of the last recording played in notes[from...] ("Audio/NAME.QebA"
// gives NAME), or "".
std::string lastPlayed(const std::vector<std::string>& notes, size_t from = 0);

}  // namespace parlomat
