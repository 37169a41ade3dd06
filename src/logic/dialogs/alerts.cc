#include "logic/dialogs/alerts.h"


namespace parlomat {

namespace {
// A terminated copy of a Pascal string, so the caller's string stays as it is.
struct CText {
  char text[256];
  explicit CText(ConstStringPtr p) { pStrToC(p, text); }
};
}  // namespace

int alert(Platform& platform, ConstStringPtr message1, ConstStringPtr theMessage) {
  CText first(message1);
  if (theMessage[0] == 0) return platform.messageBox("Attention", first.text);
  CText second(theMessage);
  if (theMessage[0] > message1[0]) return platform.messageBox(first.text, second.text);
  return platform.messageBox(second.text, first.text);
}

void errorAlert(Platform& platform, int16_t, ConstStringPtr aMessage) {
  alert(platform, PString("Error"), aMessage);
}

void DebugStr(Platform& platform, ConstStringPtr str) {
  CText text(str);
  platform.messageBox(" Attention!  ", text.text);
}

}  // namespace parlomat
