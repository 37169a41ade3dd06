// Helpers of the Win32 back-end's tests under wine: steps run one after
// another inside the modal loops (so that input sent in one is seen in the
// next), input as the user makes it, and screenshots.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace parlomat {

struct BaseUnits {
  int x, y;
};
// The base units of the dialog font at the window's density.
BaseUnits unitsOf(HWND dialog);

// Runs each step on its own tick of the windowless timer (every `periodMs`),
// so whichever modal loop runs then carries it; a step may open a nested
// loop, and the next steps run inside it.
void runSteps(std::vector<std::function<void()>> steps, unsigned periodMs = 80);

// Key presses as the keyboard makes them, with Shift or Alt held.
void pressKey(WORD key, WORD modifier = 0);
// A left click at a point of the screen.
void clickAt(POINT screen);

// The id of the control that holds the focus in `dialog` (a combo box for
// its entry field), or 0.
int focusedItem(HWND dialog);

// Whether the dialog `dlg` is shown and painted, nothing of it left to paint:
// what a test waits for before it looks at the screen.
bool isOnScreen(WindowHandle dlg);

// A control's text.
std::wstring textOf(HWND control);
// Whether a static control shows a picture.
bool isPicture(HWND control);
// Every shown control of `dialog` (but those in `leftOut`) inside its
// client area, none overlapping another, its text whole.
void expectTidy(HWND dialog, const std::vector<HWND>& leftOut = {});

// The top-left `width` x `height` pixels of `control` as the screen shows
// them, 0xRRGGBB, rows from the top.
std::vector<uint32_t> screenPixels(HWND control, int width, int height);

// With PARLOMAT_ARTIFACTS set, the window as it shows on the screen goes to
// that folder as NAME-DPIdpi.bmp.
void keepPicture(HWND window, const std::string& name);

}  // namespace parlomat
