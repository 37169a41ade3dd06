// The program's two dialogs, as the dialog stack runs them.
#pragma once

namespace parlomat {

struct ProgramState;

// Registers the main dialog and the options dialog with the dialog stack.
void registerProgramDialogs(ProgramState& app);

}  // namespace parlomat
