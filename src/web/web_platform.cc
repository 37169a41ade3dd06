// The platform calls mapped onto the page: every call into the page's
// script (page.js, Module.parlomat) is declared here and nowhere else.
#include "web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "logic/lists/control_rules.h"
#include "logic/resources/control_labels.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/tab_order.h"
#include "logic/text/text_1252.h"
#include "platform/start_seed.h"
#include "web/wave_samples.h"

namespace parlomat {

// One event of the page, as the page writes it.
struct WebPlatform::PageEvent {
  int32_t kind = 0;
  int32_t item = 0;
  int32_t value = 0;
  uint32_t dialog = 0;
  char* text = nullptr;  // UTF-8 from malloc, or null
};

namespace {

enum EventKind : int32_t {
  kClick = 1,        // item
  kSelect = 2,       // item, value: the row
  kDoubleClick = 3,  // item, value: the row
  kType = 4,         // item, text: the field's whole text now
  kLeave = 5,        // item: the focus left the field
  kKey = 6,          // value: 0 Enter, 1 Escape, 2 the close box
  kTimer = 7,        // value: the timer
  kBoxDone = 8,      // value: the message box
};

// ---- the page's script

EM_JS(void, pageOpenDialog, (uint32_t dialog, int templateId, const char* title, int width, int height), {
  Module.parlomat.openDialog(dialog, templateId, UTF8ToString(title), width, height);
});
EM_JS(void, pageAddControl, (uint32_t dialog, int index, int item, const char* form, int tabStop,
                             const char* text, int x, int y, int width, int height, const char* name), {
  Module.parlomat.addControl(dialog, index, item, UTF8ToString(form), tabStop !== 0, UTF8ToString(text),
                             x, y, width, height, UTF8ToString(name));
});
EM_JS(void, pageShowDialog, (uint32_t dialog), { Module.parlomat.showDialog(dialog); });
// Returns once the page has painted what it shows now.
EM_ASYNC_JS(void, pagePainted, (), { await Module.parlomat.painted(); });
// Minutes UTC is ahead of local time now (the browser's sign).
EM_JS(int, pageTimezoneOffset, (), { return new Date().getTimezoneOffset(); });
EM_JS(void, pageCloseDialog, (uint32_t dialog), { Module.parlomat.closeDialog(dialog); });
EM_JS(void, pageSizeDialog, (uint32_t dialog, int width, int height), {
  Module.parlomat.sizeDialog(dialog, width, height);
});
EM_JS(void, pageUpdateControl, (uint32_t dialog, int index, const char* text, int visible, int enabled,
                                int checkState, int selection, int topRow), {
  Module.parlomat.updateControl(dialog, index, UTF8ToString(text), visible, enabled, checkState, selection,
                                topRow);
});
EM_JS(void, pageSetRows, (uint32_t dialog, int index, const char* rows, size_t length), {
  Module.parlomat.setRows(dialog, index, new TextDecoder().decode(HEAPU8.subarray(rows, rows + length)));
});
// The picture as RGBA bytes, shown on a canvas of its own pixels.
EM_JS(void, pageSetPicture, (uint32_t dialog, int index, const uint8_t* rgba, int width, int height,
                             const char* description), {
  const bytes = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer);
  Module.parlomat.setPicture(dialog, index, bytes, width, height, UTF8ToString(description));
});
// Device pixels per logical pixel for dialog `dialog` of that outer size.
EM_JS(double, pagePictureScale, (uint32_t dialog, int width, int height), {
  return Module.parlomat.pictureScale(dialog, width, height);
});
EM_JS(void, pageMessageBox, (uint32_t box, const char* title, const char* text), {
  Module.parlomat.messageBox(box, UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, pageCloseBox, (uint32_t box), { Module.parlomat.closeBox(box); });
EM_JS(void, pageSetTimer, (uint32_t id, unsigned periodMs), { Module.parlomat.setTimer(id, periodMs); });
EM_JS(void, pageKillTimer, (uint32_t id), { Module.parlomat.killTimer(id); });
EM_ASYNC_JS(void, pageNextEvent, (void* event), {
  const e = await Module.parlomat.nextEvent();
  const at = event >> 2;
  HEAP32[at] = e.kind;
  HEAP32[at + 1] = e.item || 0;
  HEAP32[at + 2] = e.value || 0;
  HEAPU32[at + 3] = e.dialog || 0;
  HEAPU32[at + 4] = e.text !== undefined ? parlomatText(e.text) : 0;
});
// 1 when the sound plays (or, with `wait`, has played), 0 when the browser
// cannot sound, -1 when it refuses these samples.
EM_ASYNC_JS(int, pagePlay, (const float* samples, size_t frames, int channels, unsigned rate, int wait), {
  const data = HEAPF32.slice(samples >> 2, (samples >> 2) + frames * channels);
  return await Module.parlomat.play(data, frames, channels, rate, wait);
});
EM_JS(void, pageStopSound, (), { Module.parlomat.stopSound(); });
EM_JS(char*, pageSoundError, (), {
  const why = Module.parlomat.soundError();
  return why ? parlomatText(why) : 0;
});
EM_ASYNC_JS(void, pageEnded, (), { await Module.parlomat.ended(); });

// ---- helpers

uint32_t pageId(const void* p) { return uint32_t(reinterpret_cast<uintptr_t>(p)); }

std::string utf8(const std::string& text1252) { return cp1252ToUtf8(text1252); }

// What the control is on the page (page.js makes each form).
const char* pageForm(const DialogTemplate& dialog, const ControlTemplate& c) {
  switch (c.controlClass) {
    case ControlClass::Button: {
      const uint32_t type = c.style & kBsTypeMask;
      if (type == kBsAutoCheckBox && hasStyle(c.style, kBsPushLike)) return "toggle";
      if (type == kBsAutoCheckBox)
        return hasStyle(c.style, kBsRight) || hasStyle(c.exStyle, kWsExRight) ? "check-box-right" : "check-box";
      return type == kBsDefPushButton ? "default-button" : "button";
    }
    case ControlClass::Edit:
      return "field";
    case ControlClass::Static:
      // The logo is named in the template; a picture without a name is one
      // the program draws.
      if ((c.style & 0x1F) == kSsBitmap) return c.text != nullptr && c.text[0] != 0 ? "picture" : "canvas";
      // A count read with the label after it grows to the left, toward it.
      return joinedLabel(dialog, c) != nullptr ? "count" : "label";
    case ControlClass::ComboBox:
      return (c.style & kCbsTypeMask) == kCbsSimple ? "name-list" : "drop-down";
  }
  return "label";
}

bool isDrawnPicture(const ControlTemplate& c) {
  return c.controlClass == ControlClass::Static && (c.style & 0x1F) == kSsBitmap && (c.text == nullptr || c.text[0] == 0);
}

// The control's state as the page shows it, its rows apart.
ShownControl shownState(const HeadlessControl& c) {
  return {c.unicodeText.empty() ? utf8(visibleText(c)) : c.unicodeText, c.visible, c.enabled, c.checkState,
          c.selection, c.topRow, {}};
}

// The order the page makes the controls in, which is the order Tab takes
// there: the tab stops as the dialog reads (those shown later too), then
// the rest.
std::vector<size_t> pageOrder(const DialogTemplate& t) {
  std::vector<size_t> order = tabOrderWithHidden(t);
  for (size_t i = 0; i < t.numControls; ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  return order;
}

HeadlessDialog* dialogBehind(HeadlessPlatform& platform, WindowHandle dlg) {
  for (HeadlessDialog* dialog : platform.openDialogs())
    if (platform.handleOf(*dialog) == dlg) return dialog;
  return nullptr;
}

// 0xRRGGBB to the canvas's red, green, blue, alpha bytes.
std::vector<uint8_t> rgbaBytes(const Picture& picture) {
  std::vector<uint8_t> bytes(picture.pixels.size() * 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t p = picture.pixels[i];
    bytes[i * 4] = uint8_t(p >> 16);
    bytes[i * 4 + 1] = uint8_t(p >> 8);
    bytes[i * 4 + 2] = uint8_t(p);
    bytes[i * 4 + 3] = 0xFF;
  }
  return bytes;
}

bool sameState(const ShownControl& a, const ShownControl& b) {
  return a.text == b.text && a.visible == b.visible && a.enabled == b.enabled && a.checkState == b.checkState &&
         a.selection == b.selection && a.topRow == b.topRow;
}

// The rows as the page takes them: UTF-8, each followed by a zero byte (a
// name may hold any other, a line break too).
std::string rowLines(const std::vector<std::string>& rows) {
  std::string lines;
  for (const std::string& row : rows) {
    lines += utf8(row);
    lines += '\0';
  }
  return lines;
}

}  // namespace

WebPlatform::WebPlatform() : seed_(startSeed()) {
  // What the in-memory controls would write down is of no use here.
  setSink(nullptr);
  setInputSource([this] {
    clearTranscript();
    PageEvent event = nextEvent();
    perform(event);
    free(event.text);
    return true;
  });
}

// ---- dialogs

intptr_t WebPlatform::runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                                     intptr_t initParam) {
  intptr_t result = HeadlessPlatform::runModalDialog(templateId, owner, proc, initParam);
  // Gone from the page at once, not at the next event.
  showChanges();
  return result;
}

void WebPlatform::showDialog(HeadlessDialog& dialog, std::vector<ShownControl>& shown, bool added) {
  const DialogTemplate& t = *findDialogTemplate(dialog.id);
  const uint32_t id = pageId(&dialog);
  if (added) {
    pageOpenDialog(id, t.id, utf8(t.title).c_str(), t.width, t.height);
    for (size_t i : pageOrder(t)) {
      const ControlTemplate& c = t.controls[i];
      std::string name = utf8(controlName(t, c));
      pageAddControl(id, int(i), c.id, pageForm(t, c), hasStyle(c.style, kWsTabStop),
                     utf8(c.text != nullptr ? c.text : "").c_str(), c.x, c.y, c.width, c.height, name.c_str());
    }
    shown.resize(dialog.controls.size());
  }
  WindowRect& rect = shownRects_[&dialog];
  if (added || rect.right != dialog.rect.right || rect.bottom != dialog.rect.bottom) {
    rect = dialog.rect;
    pageSizeDialog(id, rect.right - rect.left, rect.bottom - rect.top);
  }
  for (size_t i = 0; i < dialog.controls.size(); ++i) {
    const HeadlessControl& c = dialog.controls[i];
    // Rows change seldom (a new filter): they are sent only then, before
    // the selection that may point into them.
    if (added || c.rows != shown[i].rows) {
      shown[i].rows = c.rows;
      std::string lines = rowLines(c.rows);
      pageSetRows(id, int(i), lines.c_str(), lines.size());
    }
    ShownControl now = shownState(c);
    if (added || !sameState(now, shown[i])) {
      pageUpdateControl(id, int(i), now.text.c_str(), now.visible, now.enabled, int(now.checkState),
                        now.selection, now.topRow);
      now.rows = std::move(shown[i].rows);
      shown[i] = std::move(now);
    }
  }
  for (const PendingPicture& pending : pictures_) {
    if (pending.dialog != &dialog) continue;
    const Picture& picture = pending.picture;
    const std::vector<uint8_t> bytes = rgbaBytes(picture);
    pageSetPicture(id, int(pending.index), bytes.data(), picture.width, picture.height,
                   cp1252ToUtf8(picture.description).c_str());
  }
  std::erase_if(pictures_, [&dialog](const PendingPicture& p) { return p.dialog == &dialog; });
  if (added) pageShowDialog(id);
}

void WebPlatform::showChanges() {
  std::vector<HeadlessDialog*> open = openDialogs();
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (std::find(open.begin(), open.end(), it->first) == open.end()) {
      pageCloseDialog(pageId(it->first));
      shownRects_.erase(it->first);
      HeadlessDialog* gone = it->first;
      std::erase_if(pictures_, [gone](const PendingPicture& p) { return p.dialog == gone; });
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  for (HeadlessDialog* dialog : open) {
    auto [entry, added] = shown_.try_emplace(dialog);
    showDialog(*dialog, entry->second, added);
  }
}

WebPlatform::PageEvent WebPlatform::nextEvent() {
  showChanges();
  PageEvent event;
  pageNextEvent(&event);
  return event;
}

void WebPlatform::perform(const PageEvent& event) {
  if (event.kind == kTimer) {
    fireTimer(uintptr_t(event.value));
    return;
  }
  HeadlessDialog* top = topDialog();
  // Only the top dialog takes input; the page lets nothing else be reached.
  // An action the control does not take (a row gone meanwhile) is dropped.
  if (top == nullptr || pageId(top) != event.dialog) return;
  switch (event.kind) {
    case kClick:
      userClick(event.item);
      break;
    case kSelect:
      userSelect(event.item, event.value);
      break;
    case kDoubleClick:
      userDoubleClick(event.item, event.value);
      break;
    case kType:
      setItemText(handleOf(*top), event.item, utf8ToCp1252(event.text != nullptr ? event.text : "").c_str());
      break;
    case kLeave:
      userLeave(event.item);
      break;
    case kKey:
      userKey(commandForKey(event.value == 0 ? DialogKey::Enter : event.value == 1 ? DialogKey::Escape : DialogKey::Close));
      break;
    default:
      break;
  }
}

// ---- pictures

PictureArea WebPlatform::pictureArea(WindowHandle dlg, int item) {
  HeadlessDialog* dialog = dialogBehind(*this, dlg);
  const DialogTemplate* t = dialog == nullptr ? nullptr : findDialogTemplate(dialog->id);
  const ControlTemplate* c = t == nullptr ? nullptr : findControlTemplate(*t, item);
  if (c == nullptr || !isDrawnPicture(*c)) return {};
  PictureArea area = HeadlessPlatform::pictureArea(dlg, item);
  // The dialog's size now, which the page has yet to be told of when the
  // program has just widened it.
  area.scale = pagePictureScale(pageId(dialog), dialog->rect.right - dialog->rect.left,
                                dialog->rect.bottom - dialog->rect.top);
  return area;
}

void WebPlatform::setItemPicture(WindowHandle dlg, int item, const Picture& picture) {
  HeadlessDialog* dialog = dialogBehind(*this, dlg);
  const DialogTemplate* t = dialog == nullptr ? nullptr : findDialogTemplate(dialog->id);
  const ControlTemplate* c = t == nullptr ? nullptr : findControlTemplate(*t, item);
  if (c == nullptr || !isDrawnPicture(*c)) return;
  Picture shown = picture;
  // Pixels that do not fill the size given show nothing.
  if (shown.width <= 0 || shown.height <= 0 || shown.pixels.size() != size_t(shown.width) * size_t(shown.height) ||
      !(shown.scale > 0)) {
    shown.width = shown.height = 0;
    shown.scale = 1;
    shown.pixels.clear();
  }
  // Shown with the control's other changes, before the next event; a newer
  // picture for the control replaces one not yet shown.
  const size_t index = size_t(c - t->controls);
  std::erase_if(pictures_, [&](const PendingPicture& p) { return p.dialog == dialog && p.index == index; });
  pictures_.push_back({dialog, index, std::move(shown)});
}

void WebPlatform::showingDialog(HeadlessDialog&) {
  showChanges();
  pagePainted();
}

int32_t WebPlatform::utcOffset() { return -60 * pageTimezoneOffset(); }

int64_t WebPlatform::currentTime() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// ---- message boxes

int WebPlatform::messageBox(const char* title, const char* text) {
  const uint32_t box = uint32_t(++lastBoxId_);
  showChanges();
  pageMessageBox(box, cp1252ToUtf8(title != nullptr ? title : "").c_str(),
                 cp1252ToUtf8(text != nullptr ? text : "").c_str());
  // Timers keep firing; nothing behind the box can be reached meanwhile.
  while (true) {
    PageEvent event = nextEvent();
    free(event.text);
    if (event.kind == kBoxDone && uint32_t(event.value) == box) break;
    if (event.kind == kTimer) fireTimer(uintptr_t(event.value));
  }
  pageCloseBox(box);
  return 1;
}

// ---- timers

uintptr_t WebPlatform::setTimer(unsigned periodMs, TimerProc proc) {
  if (proc == nullptr) return 0;
  const uintptr_t id = ++lastTimerId_;
  timers_[id] = proc;
  pageSetTimer(uint32_t(id), timerPeriodMs(periodMs));
  return id;
}

void WebPlatform::killTimer(uintptr_t id) {
  if (timers_.erase(id) > 0) pageKillTimer(uint32_t(id));
}

void WebPlatform::fireTimer(uintptr_t id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return;
  found->second(nullptr, kMsgTimer, id, static_cast<unsigned long>(emscripten_get_now()));
}

// ---- sound

Status WebPlatform::playSound(const uint8_t* image, size_t size, bool wait, const char*) {
  stopSound();
  std::optional<WaveSamples> sound = waveSamples(image, size);
  if (!sound) return Status(Status::NotPlayable, "not a WAVE image the page can play");
  if (wait) showChanges();
  int played = pagePlay(sound->samples.data(), sound->frames, sound->channels, sound->rate, wait);
  if (played > 0) return Status::Ok;
  if (played < 0) return Status(Status::NotPlayable, "the page could not play it");
  char* why = pageSoundError();
  Status failed(Status::NoSoundOutput, why != nullptr ? why : "");
  free(why);
  return failed;
}

void WebPlatform::stopSound() { pageStopSound(); }

// ---- the end

void WebPlatform::programEnded() {
  showChanges();
  for (const auto& [id, proc] : timers_) pageKillTimer(uint32_t(id));
  timers_.clear();
  pageStopSound();
  while (true) pageEnded();
}

}  // namespace parlomat
