// The whole program on the desktop back-end, in a library of its own: a
// temporary folder with short silent recordings and a names file, the
// settings and the practice progress in folders of their own there. Every
// platform call passes on to the back-end as it is; the dialogs' showing
// and the sounds played are noted, each marked when the dialog it belongs
// to was not on the screen then.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_platform.h"
#include "desktop_test_support.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

struct LibraryName {
  std::string name, type, respelling, ipa;  // UTF-8
};

// Notes "init ID", "shown ID" (wParam 1) and "play PATH" (UTF-8), each followed by
// " unseen" when the dialog was not on the screen yet.
class WatchedDesktop final : public Platform {
 public:
  explicit WatchedDesktop(DesktopPlatform& desktop) : desktop_(desktop) {}
  std::vector<std::string> notes;

  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc, intptr_t initParam) override;
  void endDialog(WindowHandle dlg, intptr_t result) override { desktop_.endDialog(dlg, result); }
  void checkButton(WindowHandle dlg, int item, unsigned state) override { desktop_.checkButton(dlg, item, state); }
  unsigned isButtonChecked(WindowHandle dlg, int item) override { return desktop_.isButtonChecked(dlg, item); }
  void setItemText(WindowHandle dlg, int item, const char* text) override { desktop_.setItemText(dlg, item, text); }
  size_t getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) override {
    return desktop_.getItemText(dlg, item, buffer, capacity);
  }
  void listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) override {
    desktop_.listSetRows(dlg, item, rows);
  }
  int listGetSelection(WindowHandle dlg, int item) override { return desktop_.listGetSelection(dlg, item); }
  void listSetSelection(WindowHandle dlg, int item, int row) override { desktop_.listSetSelection(dlg, item, row); }
  void setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) override {
    desktop_.setItemUnicodeText(dlg, item, utf8);
  }
  void showItem(WindowHandle dlg, int item, bool shown) override { desktop_.showItem(dlg, item, shown); }
  PictureArea pictureArea(WindowHandle dlg, int item) override { return desktop_.pictureArea(dlg, item); }
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override {
    desktop_.setItemPicture(dlg, item, picture);
  }
  WindowRect getWindowRect(WindowHandle dlg) override { return desktop_.getWindowRect(dlg); }
  void sizeWindow(WindowHandle dlg, int width, int height) override { desktop_.sizeWindow(dlg, width, height); }
  int messageBox(const char* title, const char* text) override { return desktop_.messageBox(title, text); }
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override { return desktop_.setTimer(periodMs, proc); }
  void killTimer(uintptr_t id) override { desktop_.killTimer(id); }
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override { desktop_.stopSound(); }
  int64_t currentTime() override { return desktop_.currentTime(); }
  int32_t utcOffset() override { return desktop_.utcOffset(); }
  uint64_t randomSeed() override { return desktop_.randomSeed(); }

 private:
  DesktopPlatform& desktop_;
  std::vector<WindowHandle> dialogs_;  // initialised and still running, innermost last
};

class ProgramInLibrary {
 public:
  explicit ProgramInLibrary(const std::vector<LibraryName>& names);

  // Runs the program until it ends. `inside` is called from the main
  // dialog's loop once the dialog is on the screen; Exit is pressed after it.
  void run(const std::function<void(WindowHandle main)>& inside);
  // Calls `action` from the event loop once `ready` holds and no sound is
  // being waited for (so it may open dialogs); after 10 s without, the test
  // fails and the program is ended.
  void when(std::function<bool()> ready, std::function<void()> action);
  // Where the program keeps its own data (the practice progress).
  std::filesystem::path dataFolder() const { return folder_.path() / "data" / "zeror-parlomat"; }

  QApplication& app = testApplication();
  DesktopPlatform desktop;
  WatchedDesktop watched{desktop};

 private:
  TempFolder folder_;
  ScopedEnv config_{kConfigHomeVariable}, data_{kDataHomeVariable};
};

// The open dialog on top, when it is `templateId` and on the screen; else null.
WindowHandle shownDialog(int16_t templateId);

}  // namespace parlomat
