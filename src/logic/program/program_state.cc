/*
 * Puts the say sequence, name list, main dialog and options back to their starting state, in that
 * order.
 */
#include "logic/program/program_state.h"

#include "logic/program/main_dialog.h"
#include "logic/program/name_list.h"
#include "logic/program/options_dialog.h"
#include "logic/program/say_sequence.h"

namespace parlomat {

void resetProgramState() {
  resetSaySequence();
  resetNameList();
  resetMainDialog();
  resetOptions();
}

}  // namespace parlomat
