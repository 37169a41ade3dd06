// Runs a driver script against the program on the headless back-end: the
// lines before "start" run at once; "start" runs the program, whose modal
// loops then take the following lines as the user's actions. After it ends,
// the user's actions are left undone, the clock and the back-end's settings
// still change, and "start" runs the program again as a user would, on the
// same files. Every result and error goes to the back-end's transcript.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless_platform.h"

namespace parlomat {

struct ScriptProgram {
  std::function<int()> run;                                  // a fresh program; its exit status
  std::function<std::vector<std::string>()> describePrefs;  // lines for "show prefs"
};

std::vector<std::string> splitScriptLines(std::string_view text);

// Performs `lines` on `platform` (which must be the installed back-end) and
// answers the program's exit status, or 0 when the script never started it.
// Records "exit STATUS" when the program returns.
int runScript(HeadlessPlatform& platform, const std::vector<std::string>& lines,
              const ScriptProgram& program);

}  // namespace parlomat
