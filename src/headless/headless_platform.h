// The in-memory back-end: dialogs and controls live in memory, a virtual
// clock drives the timer and sound, and everything the program shows or plays
// is recorded as transcript lines (UTF-8) that tests and scripts read.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

class HeadlessPlatform : public Platform {
 public:
  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                          intptr_t initParam) override;
  void endDialog(WindowHandle dlg, intptr_t result) override;
  void checkButton(WindowHandle dlg, int item, unsigned state) override;
  unsigned isButtonChecked(WindowHandle dlg, int item) override;
  void setItemText(WindowHandle dlg, int item, const char* text) override;
  size_t getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) override;
  int listAddString(WindowHandle dlg, int item, const char* text) override;
  void listReset(WindowHandle dlg, int item) override;
  int listGetSelection(WindowHandle dlg, int item) override;
  void listSetSelection(WindowHandle dlg, int item, int row) override;
  int listGetText(WindowHandle dlg, int item, int row, char* buffer, size_t capacity) override;
  int listCount(WindowHandle dlg, int item) override;
  WindowRect getWindowRect(WindowHandle dlg) override;
  void sizeWindow(WindowHandle dlg, int width, int height) override;
  int messageBox(const char* title, const char* text) override;
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override;
  void killTimer(uintptr_t id) override;
  bool playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override;

  // What happened so far, one line per event, and the virtual time in ms.
  const std::vector<std::string>& transcript() const { return transcript_; }
  void clearTranscript() { transcript_.clear(); }
  uint64_t nowMs() const { return nowMs_; }

 private:
  void record(std::string line) { transcript_.push_back(std::move(line)); }

  std::vector<std::string> transcript_;
  uint64_t nowMs_ = 0;
};
