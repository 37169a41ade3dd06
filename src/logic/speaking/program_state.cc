/*
 * Returns the speaking program to its starting state by resetting the say sequence, the name list,
 * the main dialog and the options, in that order.
 */
#include "logic/speaking/program_state.h"

#include "logic/speaking/main_dialog.h"
#include "logic/speaking/name_list.h"
#include "logic/speaking/options_dialog.h"
#include "logic/speaking/say_sequence.h"

namespace parlomat {

void resetProgramState() {
  resetSaySequence();
  resetNameList();
  resetMainDialog();
  resetOptions();
}

}  // namespace parlomat
