// The Win32 back-end: the dialogs are the program file's own dialog
// resources run by the system's dialog manager, with message boxes, a
// windowless timer and PlaySound from memory. Text crosses at wide_text.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace parlomat {

class Win32Platform : public Platform {
 public:
  // `instance` holds the dialog and bitmap resources.
  explicit Win32Platform(HINSTANCE instance);

  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                          intptr_t initParam) override;
  void endDialog(WindowHandle dlg, intptr_t result) override;
  void checkButton(WindowHandle dlg, int item, unsigned state) override;
  unsigned isButtonChecked(WindowHandle dlg, int item) override;
  void setItemText(WindowHandle dlg, int item, const char* text) override;
  size_t getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) override;
  void listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) override;
  int listGetSelection(WindowHandle dlg, int item) override;
  void listSetSelection(WindowHandle dlg, int item, int row) override;
  void setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) override;
  void showItem(WindowHandle dlg, int item, bool shown) override;
  // In the program's pixels (the size at the screen's density over that
  // density: area times scale is the control's own pixels), and the
  // monitor's density over 96.
  PictureArea pictureArea(WindowHandle dlg, int item) override;
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override;
  WindowRect getWindowRect(WindowHandle dlg) override;
  void sizeWindow(WindowHandle dlg, int width, int height) override;
  int messageBox(const char* title, const char* text) override;
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override;
  void killTimer(uintptr_t id) override;
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override;
  int64_t currentTime() override;
  int32_t utcOffset() override;
  uint64_t randomSeed() override { return seed_; }

 private:
  HINSTANCE instance_;
  uint64_t seed_;
};

}  // namespace parlomat
