// Keys that reach a control at once from anywhere in its dialog (Alt and
// the letter), since the template texts carry no mnemonics: a drop-down
// list opens, a button is pressed.
#pragma once

#include <cstdint>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"

namespace parlomat {

struct AccessKey {
  int16_t dialog;
  int16_t item;
  char letter;  // upper case
};

inline constexpr AccessKey kAccessKeys[] = {
    {kMainDialogID, kFilterPopup, 'C'},
    {kMainDialogID, kOptionsButton, 'O'},
    {kLearnerDialogID, kFilterPopup, 'C'},
    {kLearnerDialogID, kOptionsButton, 'O'},
    {kLearnerDialogID, kPracticeButton, 'P'},
};

}  // namespace parlomat
