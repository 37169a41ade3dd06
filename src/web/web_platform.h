// The web back-end: the program in a browser page. The controls are the
// in-memory ones of the headless back-end, so they behave exactly as the
// transcripts show; the page shows them as HTML controls and hands the
// user's actions back. The calls that block (a modal dialog's loop, a
// message box, a sound played to its end) wait for the page's events
// through Asyncify, so the browser is never blocked and the logic stays as
// it is. Timers are the browser's; sound is Web Audio.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "headless/headless_platform.h"

namespace parlomat {

// What the page shows of one control, to tell what has changed since.
struct ShownControl {
  std::string text;  // UTF-8
  bool visible = false, enabled = false;
  unsigned checkState = 0;
  int selection = -1, topRow = 0;
  std::vector<std::string> rows;
};

class WebPlatform final : public HeadlessPlatform {
 public:
  WebPlatform();

  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                          intptr_t initParam) override;
  int messageBox(const char* title, const char* text) override;
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override;
  void killTimer(uintptr_t id) override;
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override;
  // In the page's pixels: the scale is the screen's density times the
  // page's fit of the dialog to the window.
  PictureArea pictureArea(WindowHandle dlg, int item) override;
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override;
  int64_t currentTime() override;
  // From the browser's clock: its offset for now, with the sign turned.
  int32_t utcOffset() override;
  uint64_t randomSeed() override { return seed_; }

  // The program has ended: the page says so, and nothing happens after.
  [[noreturn]] void programEnded();

 protected:
  // Shown on the page and painted there before it is told so.
  void showingDialog(HeadlessDialog& dialog) override;

 private:
  struct PageEvent;
  // Waits for the page's next event; shows every change first.
  PageEvent nextEvent();
  // Acts on one event of the user's in the top dialog, or a timer's.
  void perform(const PageEvent& event);
  void fireTimer(uintptr_t id);
  void showChanges();
  void showDialog(HeadlessDialog& dialog, std::vector<ShownControl>& shown, bool added);

  std::map<uintptr_t, TimerProc> timers_;
  uintptr_t lastTimerId_ = 0;
  uintptr_t lastBoxId_ = 0;
  std::map<HeadlessDialog*, std::vector<ShownControl>> shown_;
  std::map<HeadlessDialog*, WindowRect> shownRects_;
  // Pictures given since the page last showed them.
  struct PendingPicture {
    HeadlessDialog* dialog;
    size_t index;  // the control's
    Picture picture;
  };
  std::vector<PendingPicture> pictures_;
  uint64_t seed_;
};

}  // namespace parlomat
