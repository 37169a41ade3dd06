// The platform layer: everything the program logic asks of windows, message
// boxes, the timer and sound. The logic is written once against this header;
// each back-end (headless, desktop, win32) fills it in and hands itself to
// the program object. Text crossing this interface is the program's own
// 8-bit Windows-1252; back-ends convert at their edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

// An open dialog as the back-end knows it. The logic never looks inside.
struct PlatformWindow;
using WindowHandle = PlatformWindow*;

// Message numbers and notification codes, numbered as the dialog procedure
// expects them.
// The dialog has appeared on screen (wParam 1), once, after kMsgInitDialog:
// work that only what is seen needs waits for it.
inline constexpr unsigned kMsgShowWindow = 0x0018;
inline constexpr unsigned kMsgInitDialog = 0x0110;
inline constexpr unsigned kMsgCommand = 0x0111;
inline constexpr unsigned kMsgTimer = 0x0113;

inline constexpr unsigned kButtonClicked = 0;
inline constexpr unsigned kComboSelChange = 1;
inline constexpr unsigned kComboDoubleClick = 2;
inline constexpr unsigned kComboSetFocus = 3;
inline constexpr unsigned kComboKillFocus = 4;
inline constexpr unsigned kComboEditChange = 5;
inline constexpr unsigned kComboDropDown = 7;
inline constexpr unsigned kComboCloseUp = 8;
inline constexpr unsigned kEditSetFocus = 0x0100;
inline constexpr unsigned kEditKillFocus = 0x0200;
inline constexpr unsigned kEditChange = 0x0300;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The command word of kMsgCommand: control id low, notification code high.
constexpr uintptr_t makeCommandWord(unsigned item, unsigned code) {
  return (uintptr_t(code & 0xFFFF) << 16) | (item & 0xFFFF);
}

// Returns nonzero when the message was handled. Bound to the program object
// that runs the dialog.
using DialogProc = std::function<int(WindowHandle hDlg, unsigned messg, uintptr_t wParam,
                                     intptr_t lParam)>;
using TimerProc = std::function<void(WindowHandle hwnd, unsigned messg, uintptr_t idEvent,
                                     unsigned long time)>;

struct WindowRect {
  int32_t left, top, right, bottom;
};

// The size of a picture control in the program's pixels, and how many of
// the screen's pixels stand for one of them there (2 on a dense screen).
struct PictureArea {
  int width = 0, height = 0;
  double scale = 1;
};

// A picture the logic draws (the Moon map), in the screen's pixels: opaque
// 0xRRGGBB values, row by row from the top. `scale` is the area's, so a
// back-end shows it at width / scale by height / scale program pixels,
// crisp. `description` says in words what it shows (program text), as
// assistive tools read it out; `figures` says where the drawing put it, for
// scripts and their transcripts.
struct Picture {
  int width = 0, height = 0;
  double scale = 1;
  std::vector<uint32_t> pixels;
  std::string description;
  std::string figures;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Builds dialog `templateId` from the resource templates, owned by `owner`
  // (null: no owner), sends `proc` kMsgInitDialog with lParam = `initParam`,
  // shows it and, once it is on screen, sends kMsgShowWindow with wParam 1
  // (once; wParam 0 tells of a hiding and is ignored), then runs a nested
  // modal loop (timers keep firing) until endDialog.
  // Returns the value given to endDialog, or -1 when the dialog could not be
  // created (unknown template); then `proc` is never called.
  virtual intptr_t runModalDialog(int16_t templateId, WindowHandle owner,
                                  DialogProc proc, intptr_t initParam) = 0;
  // Asks the modal loop of `dlg` to finish with `result`. The dialog stays
  // usable until its loop has returned.
  virtual void endDialog(WindowHandle dlg, intptr_t result) = 0;

  // Check state of a check box: 0 clear, 1 checked. Setting it sends no
  // command. Unknown items read as 0.
  virtual void checkButton(WindowHandle dlg, int item, unsigned state) = 0;
  virtual unsigned isButtonChecked(WindowHandle dlg, int item) = 0;

  // Sets a control's text. An edit field (and the entry field of a combo box)
  // reports kEditChange / kComboEditChange through the dialog procedure before
  // this returns, exactly as a keystroke would.
  virtual void setItemText(WindowHandle dlg, int item, const char* text) = 0;
  // Copies at most `capacity` - 1 bytes of the control's text into `buffer`
  // and terminates it; returns the number of bytes copied (0 for an unknown
  // item). `capacity` must be at least 1.
  virtual size_t getItemText(WindowHandle dlg, int item, char* buffer,
                             size_t capacity) = 0;

  // List operations on a list box or combo box. Rows are numbered from 0.
  // The logic keeps the rows: setRows shows `rows` in the order given (the
  // logic has sorted them), replacing what the control showed, with no
  // selection. A combo box's entry field keeps its text.
  virtual void listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) = 0;
  // The selected row, or -1 when none.
  virtual int listGetSelection(WindowHandle dlg, int item) = 0;
  // Selects `row` (and shows its text in a combo box's entry field, without
  // a change report); -1 or a row out of range clears the selection.
  virtual void listSetSelection(WindowHandle dlg, int item, int row) = 0;

  // Text the program's 8-bit text cannot hold (the IPA of a pronunciation),
  // as UTF-8, in a label or on a button; it reports nothing.
  virtual void setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) = 0;
  // Shows or hides a control; a hidden one takes no focus and no input.
  virtual void showItem(WindowHandle dlg, int item, bool shown) = 0;
  // A picture control's area, and what it shows.
  virtual PictureArea pictureArea(WindowHandle dlg, int item) = 0;
  virtual void setItemPicture(WindowHandle dlg, int item, const Picture& picture) = 0;

  // The dialog's outer rectangle in the program's pixels (the screen's, on
  // a screen of standard density), and resizing it while its top-left
  // corner stays put (it is also raised to the top).
  virtual WindowRect getWindowRect(WindowHandle dlg) = 0;
  virtual void sizeWindow(WindowHandle dlg, int width, int height) = 0;

  // A modal box with one OK button, no icon, no owner. Runs a nested loop in
  // which timers keep firing. Returns 1 when closed with OK, 0 when the box
  // could not be shown.
  virtual int messageBox(const char* title, const char* text) = 0;

  // The one periodic timer: `proc` is called every `periodMs` milliseconds on
  // the program's thread until killTimer. Returns a non-zero id, or 0 when no
  // timer could be made. killTimer of an unknown id does nothing.
  virtual uintptr_t setTimer(unsigned periodMs, TimerProc proc) = 0;
  virtual void killTimer(uintptr_t id) = 0;

  // Plays a WAVE image from memory. It first stops any sound that plays.
  // wait: returns when the sound has finished. !wait: returns at once and the
  // sound goes on playing from `image`, which must stay alive until the next
  // playSound or stopSound. Nothing is shown when it cannot play: it answers
  // Status::NotPlayable when the image is at fault (not a WAVE image it can
  // play), Status::NoSoundOutput with the reason (no device, no sound server,
  // a driver that fails) when the machine cannot sound at all. A play that
  // does not wait may answer Status::Ok before either is known (the desktop's
  // while its sound library loads) and then only say a failure on standard
  // error. `path` names the recording (program text, as the program opened
  // it) for diagnostics only.
  virtual Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) = 0;
  virtual void stopSound() = 0;
  // The time now, in seconds since 1970 (UTC): the practice schedule's
  // clock. A script's back-end keeps a clock of its own.
  virtual int64_t currentTime() = 0;
  // How far the user's local time is ahead of UTC now, in seconds: where
  // the user's days begin.
  virtual int32_t utcOffset() = 0;
  // A seed for the program's random choices: different at each start, fixed
  // when a script asks for it.
  virtual uint64_t randomSeed() = 0;

  // Told when the recording at `path` could not be read or deciphered, so a
  // back-end may note it; nothing is shown to the user.
  virtual void recordingUnreadable(const char* path) { (void)path; }
  // Told when the preferences file has been stored, with its bytes.
  virtual void preferencesWritten(const uint8_t* bytes, size_t size) {
    (void)bytes;
    (void)size;
  }
};

}  // namespace parlomat
