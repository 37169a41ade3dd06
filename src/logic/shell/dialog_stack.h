// Every dialog runs modally through GetNewDialog and shares one dialog
// procedure; a stack of open dialog ids tells it whose message it has.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace parlomat {

inline constexpr int kMaxDialogDepth = 5;

extern int32_t gCurDlgID[kMaxDialogDepth];  // open dialogs, bottom first
extern int16_t gDlgStack;                   // entries in use
extern WindowHandle gHWnd;                  // the application window: none

// Runs dialog `id` modally, owned by `parent` (-1 cast to a handle: in front
// of all windows, no owner). Returns the dialog's end value, or 0 when it
// could not be created.
WindowHandle GetNewDialog(int16_t id, void* storage, WindowHandle parent);
inline WindowHandle const kInFrontOfAll = reinterpret_cast<WindowHandle>(intptr_t(-1));

int mainDlgProc(WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t lParam);
void doDlgInit(WindowHandle hDlg, intptr_t lParam);
int doDlgButtons(WindowHandle hDlg, uint16_t item, uintptr_t* wParam);
void doDlgOK(WindowHandle hDlg, uintptr_t* wParam);

}  // namespace parlomat
