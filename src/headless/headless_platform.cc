#include "headless/headless_platform.h"

#include <cstring>

#include "logic/toolbox/text_1252.h"

intptr_t HeadlessPlatform::runModalDialog(int16_t, WindowHandle, DialogProc, intptr_t) {
  return -1;
}
void HeadlessPlatform::endDialog(WindowHandle, intptr_t) {}
void HeadlessPlatform::checkButton(WindowHandle, int, unsigned) {}
unsigned HeadlessPlatform::isButtonChecked(WindowHandle, int) { return 0; }
void HeadlessPlatform::setItemText(WindowHandle, int, const char*) {}
size_t HeadlessPlatform::getItemText(WindowHandle, int, char* buffer, size_t) {
  buffer[0] = 0;
  return 0;
}
int HeadlessPlatform::listAddString(WindowHandle, int, const char*) { return -1; }
void HeadlessPlatform::listReset(WindowHandle, int) {}
int HeadlessPlatform::listGetSelection(WindowHandle, int) { return -1; }
void HeadlessPlatform::listSetSelection(WindowHandle, int, int) {}
int HeadlessPlatform::listGetText(WindowHandle, int, int, char*, size_t) { return -1; }
int HeadlessPlatform::listCount(WindowHandle, int) { return 0; }
WindowRect HeadlessPlatform::getWindowRect(WindowHandle) { return {0, 0, 0, 0}; }
void HeadlessPlatform::sizeWindow(WindowHandle, int, int) {}

int HeadlessPlatform::messageBox(const char* title, const char* text) {
  record("alert \"" + cp1252ToUtf8(title) + "\" \"" + cp1252ToUtf8(text) + "\"");
  return 1;
}

uintptr_t HeadlessPlatform::setTimer(unsigned, TimerProc) { return 0; }
void HeadlessPlatform::killTimer(uintptr_t) {}
bool HeadlessPlatform::playSound(const uint8_t*, size_t, bool, const char*) { return false; }
void HeadlessPlatform::stopSound() {}
