// The in-memory back-end: dialogs and controls live in memory, a virtual
// clock drives the timer and sound, and everything the program shows or plays
// is recorded as transcript lines (UTF-8) that tests and scripts read.
//
// A modal dialog's loop asks the input source for the next user action on
// the top dialog; the user-action calls below are what a source performs.
// When the source has nothing more, each open dialog gets the close box.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless_controls.h"
#include "platform/platform.h"

namespace parlomat {

struct HeadlessDialog {
  int16_t id = 0;
  DialogProc proc = nullptr;
  std::vector<HeadlessControl> controls;
  WindowRect rect{0, 0, 0, 0};
  bool ended = false;
  intptr_t result = 0;
};

struct HeadlessTimer {
  uintptr_t id = 0;
  unsigned periodMs = 0;
  TimerProc proc = nullptr;
  uint64_t dueMs = 0;
};

// Performs one user action and answers true, or answers false when there is
// nothing more to do.
using InputSource = std::function<bool()>;
using TranscriptSink = std::function<void(const std::string&)>;

// Outer size in pixels: base units 6 x 13 and a fixed frame.
inline constexpr int kHeadlessBorderPixels = 8;
inline constexpr int kHeadlessCaptionPixels = 23;

class HeadlessPlatform : public Platform {
 public:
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
  PictureArea pictureArea(WindowHandle dlg, int item) override;
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override;
  WindowRect getWindowRect(WindowHandle dlg) override;
  void sizeWindow(WindowHandle dlg, int width, int height) override;
  int messageBox(const char* title, const char* text) override;
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override;
  void killTimer(uintptr_t id) override;
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override;
  void recordingUnreadable(const char* path) override;
  void preferencesWritten(const uint8_t* bytes, size_t size) override;
  // The virtual clock's time: a fixed day (2026-01-01, midnight UTC) plus
  // the time the clock has moved on.
  int64_t currentTime() override;
  // The script's days begin at midnight UTC.
  int32_t utcOffset() override { return 0; }
  uint64_t randomSeed() override { return seed_; }

  void setRandomSeed(uint64_t seed) { seed_ = seed; }
  // Pictures are asked for at this density from now on.
  void setPictureScale(double scale) { pictureScale_ = scale; }

  void setInputSource(InputSource source);
  // Each transcript line is also handed to the sink as it is recorded.
  void setSink(TranscriptSink sink) { sink_ = std::move(sink); }

  // User actions on the top dialog. Each answers an empty string when done,
  // or why it could not be done (no dialog, unknown, hidden or disabled
  // control, wrong kind of control, row out of range). Text is 1252.
  std::string userClick(int item);
  std::string userSelect(int item, int row);
  std::string userDoubleClick(int item, int row);
  std::string userType(int item, std::string_view text);
  // The focus leaves a field (or a list's entry field) for elsewhere.
  std::string userLeave(int item);
  // The Enter key (kIdOk) or the Escape key and close box (kIdCancel).
  std::string userKey(int commandId);

  // From now on the sound output fails with `reason` (UTF-8), as with no
  // audio device; an empty reason gives the output back.
  void setSoundOutputFailure(std::string reason) { outputFailure_ = std::move(reason); }

  // Moves the virtual clock on, firing timers at their due times.
  void advance(uint64_t ms);
  uint64_t nowMs() const { return nowMs_; }

  // The top dialog, or null; the topmost dialog holding control `item`;
  // every open dialog, bottom first.
  HeadlessDialog* topDialog();
  HeadlessDialog* topDialogWith(int item);
  std::vector<HeadlessDialog*> openDialogs();
  WindowHandle handleOf(HeadlessDialog& dialog);

  // What happened so far, one line per event.
  const std::vector<std::string>& transcript() const { return transcript_; }
  void clearTranscript() { transcript_.clear(); }
  // Adds a line of the caller's own (UTF-8) to the transcript.
  void note(std::string line) { record(std::move(line)); }

 protected:
  // Called once a dialog is set up, before it is told that it shows: a
  // back-end with a screen puts it there first.
  virtual void showingDialog(HeadlessDialog& dialog) { (void)dialog; }

 private:
  void record(std::string line);
  HeadlessDialog* dialogOf(WindowHandle dlg);
  HeadlessControl* controlOf(WindowHandle dlg, int item);
  void runLoop(HeadlessDialog& dialog);
  void send(HeadlessDialog& dialog, int item, unsigned code);
  std::string userControl(int item, HeadlessDialog*& dialog, HeadlessControl*& control);
  bool soundPlaying() const;
  HeadlessTimer* nextDueTimer(uint64_t until);

  std::vector<std::unique_ptr<HeadlessDialog>> dialogs_;  // bottom first
  std::vector<HeadlessTimer> timers_;
  uintptr_t lastTimerId_ = 0;
  std::optional<uint64_t> soundEndsMs_;
  std::string outputFailure_;
  InputSource input_;
  bool inputDone_ = false;
  TranscriptSink sink_;
  std::vector<std::string> transcript_;
  uint64_t nowMs_ = 0;
  uint64_t seed_ = 1;
  double pictureScale_ = 1;
};

}  // namespace parlomat
