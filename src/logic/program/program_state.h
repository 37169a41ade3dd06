// The program's state between runs: put back to where a fresh process
// starts, so that one process can run the program (or its dialogs) again.
#pragma once

namespace parlomat {

void resetProgramState();

}  // namespace parlomat
