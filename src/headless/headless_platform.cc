/*
 * Stands in for a windowing system with no screen: dialogs are built from templates and kept on a
 * stack, user actions come from an input source, and every visible or audible effect becomes a
 * UTF-8 transcript line. runModalDialog pushes a dialog and runs its loop. Each user action calls
 * back into the dialog procedure through send, and that procedure may open further dialogs, whose
 * loops run nested inside the outer one. A virtual clock is moved only by advance and by waiting
 * sound plays, and it drives timers, sound end times and currentTime.
 */
#include "headless/headless_platform.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>

#include "headless/wave_length.h"
#include "logic/lists/control_rules.h"
#include "logic/resources/dialog_templates.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

// Deep enough for any program; stops a procedure that opens dialogs forever.
constexpr size_t kMaxOpenDialogs = 16;

// Converts the 1252 text to UTF-8 inside double quotes; a null pointer gives "" so failed plays
// with no path still record a line.
std::string quoted(const char* text1252) {
  return "\"" + cp1252ToUtf8(text1252 != nullptr ? text1252 : "") + "\"";
}

// Formats milliseconds as seconds with three decimals, e.g. 1900 gives "1.900" and 400 gives
// "0.400".
std::string secondsText(uint64_t ms) {
  char text[48];
  snprintf(text, sizeof text, "%" PRIu64 ".%03" PRIu64, ms / 1000, ms % 1000);
  return text;
}

// Turns template units into outer pixels. Width is units * 6 / 4 plus a border on each side, so
// 256 units give 384 + 16 = 400. Height is units * 13 / 8 plus the caption and two borders. The
// corner is always 0, 0.
WindowRect outerRect(const DialogTemplate& t) {
  int width = t.width * 6 / 4 + 2 * kHeadlessBorderPixels;
  int height = t.height * 13 / 8 + kHeadlessCaptionPixels + 2 * kHeadlessBorderPixels;
  return {0, 0, width, height};
}

// True only for a combo box whose type bits mark it as simple, that is one whose list always
// shows; these take picks without opening and closing.
bool isSimpleCombo(const HeadlessControl& c) {
  return isComboBox(c) && (c.style & kCbsTypeMask) == kCbsSimple;
}

}  // namespace

// ---- dialogs

intptr_t HeadlessPlatform::runModalDialog(int16_t templateId, WindowHandle, DialogProc proc,
                                          intptr_t initParam) {
  // An unknown template, a null procedure or a full stack returns -1 before anything is created,
  // called or recorded.
  const DialogTemplate* t = findDialogTemplate(templateId);
  if (t == nullptr || proc == nullptr || dialogs_.size() >= kMaxOpenDialogs) return -1;
  // Each dialog is held by its own heap allocation, so its address, which is its handle, stays put
  // while nested dialogs grow the vector.
  dialogs_.push_back(std::make_unique<HeadlessDialog>());
  HeadlessDialog& dialog = *dialogs_.back();
  dialog.id = templateId;
  dialog.proc = proc;
  dialog.controls = buildControls(*t);
  dialog.rect = outerRect(*t);

  // The procedure gets the init parameter as lParam and may already call endDialog here.
  proc(handleOf(dialog), kMsgInitDialog, 0, initParam);
  record("dialog " + std::to_string(templateId) + " open");
  // A dialog ended during set-up is neither shown nor told that it shows, and its loop returns at
  // once.
  if (!dialog.ended) showingDialog(dialog);
  if (!dialog.ended) proc(handleOf(dialog), kMsgShowWindow, 1, 0);
  runLoop(dialog);
  record("dialog " + std::to_string(templateId) + " closed");

  // Read before the erase below destroys the dialog.
  intptr_t result = dialog.result;
  auto mine = std::find_if(dialogs_.begin(), dialogs_.end(),
                           [&](const auto& d) { return d.get() == &dialog; });
  dialogs_.erase(mine);
  return result;
}

// Asks the input source for one action per turn and rechecks the end flag after each one. Once the
// source runs dry, it sends Cancel once and then forces the end with result 0.
void HeadlessPlatform::runLoop(HeadlessDialog& dialog) {
  bool closeSent = false;
  while (!dialog.ended) {
    if (!inputDone_ && input_ && input_()) continue;
    // This flag is shared by every dialog on the stack. When an inner dialog finds the source
    // empty, outer dialogs never ask it again and go straight to the close step.
    inputDone_ = true;
    if (closeSent) {
      // The procedure would not let the dialog go; a run must still end.
      record("dialog " + std::to_string(dialog.id) + " ignored close");
      dialog.ended = true;
      dialog.result = 0;
      break;
    }
    closeSent = true;
    // The close box reaches the procedure as a click on Cancel.
    send(dialog, kIdCancel, kButtonClicked);
  }
}

// Only marks the dialog; the loop sees the flag on its next check. Handles of closed or unknown
// dialogs are ignored.
void HeadlessPlatform::endDialog(WindowHandle dlg, intptr_t result) {
  HeadlessDialog* dialog = dialogOf(dlg);
  if (dialog == nullptr) return;
  dialog->ended = true;
  dialog->result = result;
}

void HeadlessPlatform::send(HeadlessDialog& dialog, int item, unsigned code) {
  // The item goes in the low half of wParam and the notification code in the high half, as
  // makeCommandWord packs them.
  dialog.proc(handleOf(dialog), kMsgCommand, makeCommandWord(unsigned(item), code), 0);
}

void HeadlessPlatform::setInputSource(InputSource source) {
  input_ = std::move(source);
  // Resetting the flag lets a fresh source be asked even after an earlier one ran dry.
  inputDone_ = false;
}

HeadlessDialog* HeadlessPlatform::topDialog() {
  return dialogs_.empty() ? nullptr : dialogs_.back().get();
}

HeadlessDialog* HeadlessPlatform::topDialogWith(int item) {
  // Searches from the top of the stack down, so the innermost dialog holding the item wins.
  for (auto d = dialogs_.rbegin(); d != dialogs_.rend(); ++d)
    if (findControl((*d)->controls, item) != nullptr) return d->get();
  return nullptr;
}

std::vector<HeadlessDialog*> HeadlessPlatform::openDialogs() {
  std::vector<HeadlessDialog*> open;
  for (auto& d : dialogs_) open.push_back(d.get());
  return open;
}

WindowHandle HeadlessPlatform::handleOf(HeadlessDialog& dialog) {
  return reinterpret_cast<WindowHandle>(&dialog);
}

// A handle stays valid only while its dialog is on the stack; for a closed dialog this returns
// null, and every call through it does nothing.
HeadlessDialog* HeadlessPlatform::dialogOf(WindowHandle dlg) {
  for (auto& d : dialogs_)
    if (handleOf(*d) == dlg) return d.get();
  return nullptr;
}

HeadlessControl* HeadlessPlatform::controlOf(WindowHandle dlg, int item) {
  HeadlessDialog* dialog = dialogOf(dlg);
  return dialog == nullptr ? nullptr : findControl(dialog->controls, item);
}

// ---- controls

void HeadlessPlatform::checkButton(WindowHandle dlg, int item, unsigned state) {
  HeadlessControl* c = controlOf(dlg, item);
  // Only check boxes keep a state; a state above 2 is stored as 1.
  if (c != nullptr && isCheckBox(*c)) c->checkState = state <= 2 ? state : 1;
}

unsigned HeadlessPlatform::isButtonChecked(WindowHandle dlg, int item) {
  HeadlessControl* c = controlOf(dlg, item);
  return c != nullptr && isCheckBox(*c) ? c->checkState : 0;
}

void HeadlessPlatform::setItemText(WindowHandle dlg, int item, const char* text) {
  HeadlessDialog* dialog = dialogOf(dlg);
  HeadlessControl* c = dialog == nullptr ? nullptr : findControl(dialog->controls, item);
  // Drop-down lists have no editable text, so they are skipped without a report.
  if (c == nullptr || isDropDownList(*c)) return;
  replaceText(*c, text != nullptr ? text : "");
  // Controls that take no typing change silently. Edit fields and editable combos report the
  // change.
  if (!takesTyping(*c)) return;
  if (isComboBox(*c)) followTypedText(*c);
  // The report can re-enter this method from the procedure, for instance when a validating dialog
  // rewrites the field it was told about.
  send(*dialog, item, textChangeCode(*c));
}

size_t HeadlessPlatform::getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  HeadlessControl* c = controlOf(dlg, item);
  // An unknown control yields the empty string, so the buffer still ends up empty.
  return copyTextOut(c != nullptr ? visibleText(*c) : std::string(), buffer, capacity);
}

void HeadlessPlatform::listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) {
  HeadlessControl* c = controlOf(dlg, item);
  if (c != nullptr && isComboBox(*c)) setRows(*c, rows);
}

int HeadlessPlatform::listGetSelection(WindowHandle dlg, int item) {
  HeadlessControl* c = controlOf(dlg, item);
  return c != nullptr && isComboBox(*c) ? c->selection : -1;
}

void HeadlessPlatform::listSetSelection(WindowHandle dlg, int item, int row) {
  HeadlessControl* c = controlOf(dlg, item);
  if (c != nullptr && isComboBox(*c)) selectRow(*c, row);
}

// Sets the UTF-8 line of a control and clears its 1252 text, recording each real change. Writing
// the same non-empty text again, or clearing a control that is already empty, records nothing.
void HeadlessPlatform::setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) {
  HeadlessControl* c = controlOf(dlg, item);
  if (c == nullptr || isDropDownList(*c)) return;
  const std::string text = utf8 != nullptr ? utf8 : "";
  // A script sees each change of such a line, as a user would.
  if (c->unicodeText == text && !text.empty()) return;
  if (text.empty() && c->unicodeText.empty() && c->text.empty()) return;
  c->text.clear();
  c->unicodeText = text;
  record("text " + std::to_string(item) + " \"" + text + "\"");
}

void HeadlessPlatform::showItem(WindowHandle dlg, int item, bool shown) {
  if (HeadlessControl* c = controlOf(dlg, item)) c->visible = shown;
}

PictureArea HeadlessPlatform::pictureArea(WindowHandle dlg, int item) {
  HeadlessDialog* dialog = dialogOf(dlg);
  // Looks the template up again from the dialog's id, because the control's size in units lives
  // there.
  const DialogTemplate* t = dialog == nullptr ? nullptr : findDialogTemplate(dialog->id);
  const ControlTemplate* c = t == nullptr ? nullptr : findControlTemplate(*t, item);
  if (c == nullptr) return {};
  // The base units this back-end lays dialogs out with: 6 x 13.
  return {c->width * 6 / 4, c->height * 13 / 8, pictureScale_};
}

void HeadlessPlatform::setItemPicture(WindowHandle dlg, int item, const Picture& picture) {
  // Pictures for unknown controls are dropped unrecorded.
  if (controlOf(dlg, item) == nullptr) return;
  record("picture " + std::to_string(item) + " " + std::to_string(picture.width) + "x" +
         std::to_string(picture.height) + " \"" + picture.figures + "\"");
}

// ---- window size

WindowRect HeadlessPlatform::getWindowRect(WindowHandle dlg) {
  HeadlessDialog* dialog = dialogOf(dlg);
  return dialog != nullptr ? dialog->rect : WindowRect{0, 0, 0, 0};
}

void HeadlessPlatform::sizeWindow(WindowHandle dlg, int width, int height) {
  HeadlessDialog* dialog = dialogOf(dlg);
  if (dialog == nullptr) return;
  // Negative sizes become 0. The left and top corner is kept, and only the right and bottom move.
  width = std::max(width, 0);
  height = std::max(height, 0);
  dialog->rect.right = dialog->rect.left + width;
  dialog->rect.bottom = dialog->rect.top + height;
  record("size " + std::to_string(dialog->id) + " " + std::to_string(width) + "x" +
         std::to_string(height));
}

// ---- message boxes

int HeadlessPlatform::messageBox(const char* title, const char* text) {
  record("alert " + quoted(title) + " " + quoted(text));
  // There is no user to answer, so the box always answers 1 after recording both texts.
  return 1;
}

// ---- virtual clock and timers

uintptr_t HeadlessPlatform::setTimer(unsigned periodMs, TimerProc proc) {
  // A null procedure gets 0, which no timer ever has because ids are pre-incremented from 0.
  if (proc == nullptr) return 0;
  HeadlessTimer timer;
  timer.id = ++lastTimerId_;
  // timerPeriodMs raises short periods to a minimum; the tests show 0 becoming 10 ms.
  timer.periodMs = timerPeriodMs(periodMs);
  timer.proc = proc;
  // The first tick is one period after the current virtual time.
  timer.dueMs = nowMs_ + timer.periodMs;
  timers_.push_back(timer);
  return timer.id;
}

void HeadlessPlatform::killTimer(uintptr_t id) {
  // Unknown ids are a no-op; this may run from inside a timer procedure while advance is looping.
  std::erase_if(timers_, [id](const HeadlessTimer& t) { return t.id == id; });
}

// Finds the timer with the earliest due time at or before `until`. On equal due times the first
// one in the vector wins, because the comparison is strict.
HeadlessTimer* HeadlessPlatform::nextDueTimer(uint64_t until) {
  HeadlessTimer* next = nullptr;
  for (HeadlessTimer& t : timers_) {
    if (t.dueMs > until) continue;
    if (next == nullptr || t.dueMs < next->dueMs) next = &t;
  }
  return next;
}

void HeadlessPlatform::advance(uint64_t ms) {
  uint64_t limit = std::numeric_limits<uint64_t>::max();
  // Saturates at the largest value instead of wrapping when the clock is near its end.
  uint64_t target = ms > limit - nowMs_ ? limit : nowMs_ + ms;
  while (HeadlessTimer* t = nextDueTimer(target)) {
    // A timer overdue because the thread was blocked fires once, now.
    nowMs_ = std::max(nowMs_, t->dueMs);
    // The next due time counts from now, not from the missed one, so a timer late by several
    // periods still fires just once.
    t->dueMs = nowMs_ + t->periodMs;
    // Copied out because the procedure may kill or set timers, which reshapes timers_ and leaves
    // `t` dangling.
    uintptr_t id = t->id;
    TimerProc proc = t->proc;
    proc(nullptr, kMsgTimer, id, static_cast<unsigned long>(nowMs_));
  }
  // The clock ends at the target even if no timer fired, e.g. advance(999) on a 1000 ms timer
  // fires nothing and leaves the clock at 999.
  nowMs_ = std::max(nowMs_, target);
}

// ---- sound

bool HeadlessPlatform::soundPlaying() const {
  // Only a no-wait play can be playing; a waiting play has ended by the time playSound returns.
  return soundEndsMs_.has_value() && nowMs_ < *soundEndsMs_;
}

Status HeadlessPlatform::playSound(const uint8_t* image, size_t size, bool wait, const char* path) {
  // Any earlier no-wait sound is cut first, which records a stop only if it was still playing.
  stopSound();
  std::optional<uint64_t> length = waveLengthMs(image, size);
  // Output failure is checked only for images that would play, so a damaged image still reports
  // NotPlayable while the output is down.
  if (length && !outputFailure_.empty()) {
    record("play-failed " + quoted(path) + " no sound output");
    return Status(Status::NoSoundOutput, outputFailure_);
  }
  if (!length) {
    record("play-failed " + quoted(path));
    return Status(Status::NotPlayable, "not a WAVE image that plays");
  }
  record("play " + quoted(path) + (wait ? " wait @" : " nowait @") + secondsText(nowMs_));
  // A waiting play moves the clock without firing timers; overdue ones fire once on the next
  // advance. It leaves no end time, so a later stop records nothing.
  if (wait)
    nowMs_ += *length;  // the thread is blocked: no timer fires meanwhile
  else
    soundEndsMs_ = nowMs_ + *length;
  return Status::Ok;
}

void HeadlessPlatform::stopSound() {
  if (soundPlaying()) record("stop-sound @" + secondsText(nowMs_));
  soundEndsMs_.reset();
}

void HeadlessPlatform::recordingUnreadable(const char* path) {
  record("no-recording " + quoted(path));
}

int64_t HeadlessPlatform::currentTime() {
  constexpr int64_t kFirstDay = 1767225600;  // 2026-01-01 00:00:00 UTC
  // Whole seconds of the virtual clock are added to a fixed starting instant; the milliseconds are
  // dropped.
  return kFirstDay + int64_t(nowMs_ / 1000);
}

// Records the written bytes as upper-case hex pairs, each after a space, e.g. bytes 0x3A and 0x07
// give "prefs-written 3A 07".
void HeadlessPlatform::preferencesWritten(const uint8_t* bytes, size_t size) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string line = "prefs-written";
  for (size_t i = 0; i < size; ++i) {
    line += ' ';
    line += kHex[bytes[i] >> 4];
    line += kHex[bytes[i] & 15];
  }
  record(line);
}

// ---- user actions

std::string HeadlessPlatform::userControl(int item, HeadlessDialog*& dialog,
                                          HeadlessControl*& control) {
  dialog = topDialog();
  if (dialog == nullptr) return "no dialog is open";
  control = findControl(dialog->controls, item);
  std::string name = "control " + std::to_string(item);
  if (control == nullptr) return "dialog " + std::to_string(dialog->id) + " has no " + name;
  if (!control->visible) return name + " is hidden";
  if (!control->enabled) return name + " is disabled";
  return "";
}

std::string HeadlessPlatform::userClick(int item) {
  HeadlessDialog* dialog;
  HeadlessControl* c;
  if (std::string error = userControl(item, dialog, c); !error.empty()) return error;
  if (!isButton(*c)) return "control " + std::to_string(item) + " is not a button";
  // The auto check box flips before the report, so the procedure reads the new state.
  if (isAutoCheckBox(*c)) toggleCheck(*c);
  send(*dialog, item, kButtonClicked);
  return "";
}

std::string HeadlessPlatform::userSelect(int item, int row) {
  HeadlessDialog* dialog;
  HeadlessControl* c;
  if (std::string error = userControl(item, dialog, c); !error.empty()) return error;
  if (!isComboBox(*c)) return "control " + std::to_string(item) + " is not a list";
  auto outOfRange = [&] {
    return "row " + std::to_string(row) + " is out of range: control " + std::to_string(item) +
           " has " + std::to_string(c->rows.size()) + " rows";
  };
  // A row out of range is refused before anything is sent.
  if (row < 0 || row >= int(c->rows.size())) return outOfRange();
  if (isSimpleCombo(*c)) {
    selectRow(*c, row);
    send(*dialog, item, kComboSelChange);
    return "";
  }
  // A drop-down opens, takes the pick and closes again.
  send(*dialog, item, kComboDropDown);
  if (row >= int(c->rows.size())) {
    send(*dialog, item, kComboCloseUp);
    return outOfRange();
  }
  selectRow(*c, row);
  send(*dialog, item, kComboSelChange);
  send(*dialog, item, kComboCloseUp);
  return "";
}

// Only simple combos show a list to double-click. The pick goes through userSelect, so its change
// report comes before the double-click report.
std::string HeadlessPlatform::userDoubleClick(int item, int row) {
  HeadlessDialog* dialog;
  HeadlessControl* c;
  if (std::string error = userControl(item, dialog, c); !error.empty()) return error;
  if (!isSimpleCombo(*c)) return "control " + std::to_string(item) + " shows no open list";
  if (std::string error = userSelect(item, row); !error.empty()) return error;
  send(*dialog, item, kComboDoubleClick);
  return "";
}

std::string HeadlessPlatform::userType(int item, std::string_view text) {
  HeadlessDialog* dialog;
  HeadlessControl* c;
  if (std::string error = userControl(item, dialog, c); !error.empty()) return error;
  if (!takesTyping(*c)) return "control " + std::to_string(item) + " takes no typing";
  // Typing replaces the whole current text, as after selecting it all.
  selectAllText(*c);
  // Deleting the selection is one change; otherwise every key is one.
  size_t keys = std::max<size_t>(text.size(), 1);
  for (size_t i = 0; i < keys; ++i) {
    // Each key replaces the selection with one character. Empty text runs once with an empty piece
    // and only deletes. Example: "345" sends three change reports.
    replaceSelection(*c, text.substr(i, text.empty() ? 0 : 1));
    if (isComboBox(*c)) followTypedText(*c);
    // The procedure may rewrite the text and move the caret during this report, so the next key
    // lands where the caret then is.
    send(*dialog, item, textChangeCode(*c));
  }
  return "";
}

std::string HeadlessPlatform::userLeave(int item) {
  HeadlessDialog* dialog;
  HeadlessControl* c;
  if (std::string error = userControl(item, dialog, c); !error.empty()) return error;
  if (!takesTyping(*c)) return "control " + std::to_string(item) + " takes no typing";
  // Edit fields and combo entry fields use different focus-loss codes.
  send(*dialog, item, isComboBox(*c) ? kComboKillFocus : kEditKillFocus);
  return "";
}

// Sends the command to the top dialog without looking for a matching control, as a keyboard
// shortcut would.
std::string HeadlessPlatform::userKey(int commandId) {
  HeadlessDialog* dialog = topDialog();
  if (dialog == nullptr) return "no dialog is open";
  send(*dialog, commandId, kButtonClicked);
  return "";
}

// ---- transcript

void HeadlessPlatform::record(std::string line) {
  transcript_.push_back(std::move(line));
  // The sink gets the stored line after it is appended, so it sees lines in transcript order.
  if (sink_) sink_(transcript_.back());
}

}  // namespace parlomat
