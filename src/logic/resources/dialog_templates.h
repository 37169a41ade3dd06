// The two dialogs as data: every control's id, class, text, style and
// geometry in dialog units, in creation and tab order. Every back-end builds
// its dialogs from these tables.
#pragma once

#include <cstddef>
#include <cstdint>

// Window and control style bits, numbered as the templates were written.
inline constexpr uint32_t WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                          WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000,
                          WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000,
                          WS_VSCROLL = 0x00200000, WS_SYSMENU = 0x00080000,
                          WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000,
                          WS_MINIMIZEBOX = 0x00020000, WS_TABSTOP = 0x00010000;
inline constexpr uint32_t DS_3DLOOK = 0x0004, DS_SETFONT = 0x0040, DS_MODALFRAME = 0x0080,
                          DS_SETFOREGROUND = 0x0200;
inline constexpr uint32_t BS_PUSHBUTTON = 0x0000, BS_DEFPUSHBUTTON = 0x0001,
                          BS_AUTOCHECKBOX = 0x0003, BS_TYPEMASK = 0x000F,
                          BS_RIGHT = 0x0200, BS_PUSHLIKE = 0x1000;
inline constexpr uint32_t CBS_SIMPLE = 0x0001, CBS_DROPDOWNLIST = 0x0003, CBS_TYPEMASK = 0x0003,
                          CBS_SORT = 0x0100;
inline constexpr uint32_t SS_LEFT = 0x0000, SS_BITMAP = 0x000E;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr uint32_t WS_EX_RIGHT = 0x1000;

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

// The template with that id, or null.
const DialogTemplate* findDialogTemplate(int16_t id);
// The control with that id in the template, or null.
const ControlTemplate* findControlTemplate(const DialogTemplate& dialog, int id);
