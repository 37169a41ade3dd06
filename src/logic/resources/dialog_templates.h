// The two dialogs as data: every control's id, class, text, style and
// geometry in dialog units, in creation and tab order. Every back-end builds
// its dialogs from these tables.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parlomat {

// Window and control style bits, numbered as the templates were written;
// named apart from the system headers' macros of the same values.
inline constexpr uint32_t kWsPopup = 0x80000000, kWsChild = 0x40000000,
                          kWsVisible = 0x10000000, kWsDisabled = 0x08000000,
                          kWsCaption = 0x00C00000, kWsBorder = 0x00800000,
                          kWsVScroll = 0x00200000, kWsSysMenu = 0x00080000,
                          kWsThickFrame = 0x00040000, kWsGroup = 0x00020000,
                          kWsMinimizeBox = 0x00020000, kWsTabStop = 0x00010000;
inline constexpr uint32_t kDs3dLook = 0x0004, kDsSetFont = 0x0040, kDsModalFrame = 0x0080,
                          kDsSetForeground = 0x0200;
inline constexpr uint32_t kBsPushButton = 0x0000, kBsDefPushButton = 0x0001,
                          kBsAutoCheckBox = 0x0003, kBsTypeMask = 0x000F,
                          kBsRight = 0x0200, kBsPushLike = 0x1000;
inline constexpr uint32_t kCbsSimple = 0x0001, kCbsDropDownList = 0x0003, kCbsTypeMask = 0x0003,
                          kCbsSort = 0x0100;
inline constexpr uint32_t kSsLeft = 0x0000, kSsBitmap = 0x000E, kSsNoPrefix = 0x0080;
inline constexpr uint32_t kEsAutoHScroll = 0x0080;
inline constexpr uint32_t kWsExRight = 0x1000;

// Whether every bit of `bits` is set in `style`.
constexpr bool hasStyle(uint32_t style, uint32_t bits) { return (style & bits) == bits; }

enum class ControlClass { Button, Edit, Static, ComboBox };

struct ControlTemplate {
  int16_t id;  // -1: no id
  ControlClass controlClass;
  const char* text;
  uint32_t style;
  uint32_t exStyle;
  int16_t x, y, width, height;  // dialog units
};

struct DialogTemplate {
  int16_t id;
  const char* title;
  uint32_t style;
  const char* fontName;
  int16_t pointSize;
  int16_t width, height;  // dialog units
  const ControlTemplate* controls;
  size_t numControls;
};

inline constexpr int16_t kMainDialogID = 129;
inline constexpr int16_t kOptionsDialogID = 128;
// The main dialog of a library with a names file: the main dialog's
// controls where they are, and the learner's beside them (the pronunciation
// line, the map and its panel to the right, Slow, Practice).
inline constexpr int16_t kLearnerDialogID = 131;
// Practice, modal over the learner's main dialog: the Listen and Say drills.
inline constexpr int16_t kPracticeDialogID = 132;

// The template with that id, or null.
const DialogTemplate* findDialogTemplate(int16_t id);
// The control with that id in the template, or null.
const ControlTemplate* findControlTemplate(const DialogTemplate& dialog, int id);

}  // namespace parlomat
