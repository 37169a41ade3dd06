#include "win32/win32_test_support.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "win32/dialog_layout.h"

namespace parlomat {

namespace {

struct StepRun {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
  UINT_PTR timer = 0;
};
StepRun* gSteps = nullptr;

void CALLBACK stepTick(HWND, UINT, UINT_PTR, DWORD) {
  if (gSteps == nullptr || gSteps->next >= gSteps->steps.size()) return;
  // The step may run a nested loop in which the following steps tick.
  const size_t now = gSteps->next++;
  if (gSteps->next == gSteps->steps.size()) KillTimer(nullptr, gSteps->timer);
  gSteps->steps[now]();
}

INPUT keyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

BaseUnits unitsOf(HWND dialog) {
  HFONT font = makeDialogFont(8, GetDpiForWindow(dialog));
  BaseUnits units{};
  measureBaseUnits(font, units.x, units.y);
  DeleteObject(font);
  return units;
}

void runSteps(std::vector<std::function<void()>> steps, unsigned periodMs) {
  static StepRun run;
  if (gSteps != nullptr && gSteps->timer != 0) KillTimer(nullptr, gSteps->timer);
  run = StepRun{std::move(steps), 0, 0};
  gSteps = &run;
  if (!run.steps.empty()) run.timer = SetTimer(nullptr, 0, periodMs, stepTick);
}

void pressKey(WORD key, WORD modifier) {
  std::vector<INPUT> inputs;
  if (modifier != 0) inputs.push_back(keyInput(modifier, false));
  inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(key, true));
  if (modifier != 0) inputs.push_back(keyInput(modifier, true));
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

void clickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  INPUT inputs[2]{};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

int focusedItem(HWND dialog) {
  HWND focus = GetFocus();
  while (focus != nullptr && GetParent(focus) != dialog) focus = GetParent(focus);
  return focus != nullptr ? GetDlgCtrlID(focus) : 0;
}

void keepPicture(HWND window, const std::string& name) {
  const char* folder = getenv("PARLOMAT_ARTIFACTS");
  if (folder == nullptr || folder[0] == 0) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  GdiFlush();
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(copy, picture);
  BitBlt(copy, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  GdiFlush();
  const DWORD rowBytes = DWORD((width * 3 + 3) & ~3), pixels = rowBytes * DWORD(height);
  BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + pixels), 0, 0,
                        DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
  const std::string path = std::string(folder) + "\\" + name + "-" +
                           std::to_string(GetDpiForWindow(window)) + "dpi.bmp";
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof format.bmiHeader);
  out.write(static_cast<const char*>(bits), std::streamsize(pixels));
  SelectObject(copy, old);
  DeleteObject(picture);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
}

}  // namespace parlomat
