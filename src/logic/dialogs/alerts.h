// Every message to the user: a modal box with one OK button, no icon and no
// owner.
#pragma once

#include <cstdint>

#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

// Shows the longer of the two strings as the text and the shorter as the
// title (equal lengths: `message1` is the text); an empty `theMessage` gives
// `message1` under the title "Attention". Neither string is changed.
// Returns 1 when the box was closed with OK, 0 when it could not be shown.
int alert(Platform& platform, ConstStringPtr message1, ConstStringPtr theMessage);
// alert("Error", aMessage); the code is not shown.
void errorAlert(Platform& platform, int16_t code, ConstStringPtr aMessage);
// A box titled " Attention!  " saying `str`.
void DebugStr(Platform& platform, ConstStringPtr str);

}  // namespace parlomat
