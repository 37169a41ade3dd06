/*
 * Drives a program from script lines through the headless platform. runScript installs
 * performNextLine as the platform's input source and also calls it in a loop. A start line calls
 * the program's run, and while it runs, the program's own loops pull later lines through the same
 * ScriptRun, so next advances across both callers. After the program returns, lines naming a
 * user's action are skipped, and results and errors go to the transcript with the line's 1-based
 * number.
 */
#include "headless/script_runner.h"

#include "headless/script_command.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

// State shared by the outer loop and the input source; it holds references, so it must not outlive
// the arguments of runScript.
struct ScriptRun {
  HeadlessPlatform& platform;
  const std::vector<std::string>& lines;
  const ScriptProgram& program;
  size_t next = 0;
  // Set while program.run is on the stack, so a start line read by the running program's loops is
  // refused rather than nested.
  bool running = false;
  bool ended = false;  // the program has ended: no user's action is taken
  int status = 0;
};

void noteLines(HeadlessPlatform& p, std::vector<std::string> lines) {
  for (std::string& line : lines) p.note(std::move(line));
}

std::string showList(HeadlessPlatform& p) {
  constexpr int kNameList = 999;
  HeadlessDialog* dialog = p.topDialogWith(kNameList);
  if (dialog == nullptr) return "no dialog with a name list is open";
  // Control 999 is looked up in the dialog found, and each described row becomes its own
  // transcript line.
  noteLines(p, describeRows(*findControl(dialog->controls, kNameList)));
  return "";
}

std::string showDialog(HeadlessPlatform& p) {
  HeadlessDialog* dialog = p.topDialog();
  if (dialog == nullptr) return "no dialog is open";
  const WindowRect& r = dialog->rect;
  // The size is width by height from the dialog's rect: a rect from 10,20 to 310,220 is noted as
  // "300x200".
  p.note("dialog " + std::to_string(dialog->id) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top));
  for (const HeadlessControl& c : dialog->controls) p.note("  " + describeControl(c));
  return "";
}

std::string show(ScriptRun& run, ScriptShow what) {
  switch (what) {
    case ScriptShow::List: return showList(run.platform);
    case ScriptShow::Dialog: return showDialog(run.platform);
    case ScriptShow::Prefs:
      // An empty describePrefs callback is reported as an error, not called.
      if (!run.program.describePrefs) return "no preferences to show";
      noteLines(run.platform, run.program.describePrefs());
      return "";
  }
  return "";
}

std::string start(ScriptRun& run) {
  if (run.running) return "the program is already running";
  if (!run.program.run) return "no program to start";
  run.running = true;
  run.ended = false;
  // Blocks until the program exits; lines read meanwhile are consumed by the program's loops
  // through the input source.
  run.status = run.program.run();
  run.platform.note("exit " + std::to_string(run.status));
  run.running = false;
  run.ended = true;
  return "";
}

std::string perform(ScriptRun& run, const ScriptCommand& c) {
  HeadlessPlatform& p = run.platform;
  switch (c.verb) {
    case ScriptVerb::None: return "";
    case ScriptVerb::Start: return start(run);
    case ScriptVerb::Click: return p.userClick(c.item);
    case ScriptVerb::Select: return p.userSelect(c.item, c.row);
    case ScriptVerb::DoubleClick: return p.userDoubleClick(c.item, c.row);
    // Typed text is passed through utf8ToCp1252 before it reaches the platform.
    case ScriptVerb::Type: return p.userType(c.item, utf8ToCp1252(c.text));
    case ScriptVerb::NoSound: p.setSoundOutputFailure(c.text); return "";
    case ScriptVerb::Leave: return p.userLeave(c.item);
    case ScriptVerb::Key: return p.userKey(c.commandId);
    case ScriptVerb::Wait:
    // Days reuses advance, its ms already scaled to whole days by the parser.
    case ScriptVerb::Days: p.advance(c.ms); return "";
    case ScriptVerb::Seed: p.setRandomSeed(c.seed); return "";
    case ScriptVerb::Scale: p.setPictureScale(c.scale); return "";
    case ScriptVerb::Show: return show(run, c.show);
  }
  return "";
}

// Between runs the clock and the machine's settings go on; a user's action
// has nothing to act on.
bool takenBetweenRuns(ScriptVerb verb) {
  switch (verb) {
    case ScriptVerb::Start:
    case ScriptVerb::Wait:
    case ScriptVerb::Days:
    case ScriptVerb::Seed:
    case ScriptVerb::Scale:
    case ScriptVerb::NoSound: return true;
    default: return false;
  }
}

// One line as one user action; false when the script is done.
bool performNextLine(ScriptRun& run) {
  if (run.next >= run.lines.size()) return false;
  // next is advanced before the line is performed, so a nested call made from inside start reads
  // the following line, not this one again.
  size_t number = ++run.next;
  ParsedLine parsed = parseScriptLine(run.lines[number - 1]);
  // After the program ends, skipped lines include bad ones, so their parse errors are not
  // reported.
  if (run.ended && !takenBetweenRuns(parsed.command.verb)) return true;
  std::string error = parsed.error.empty() ? perform(run, parsed.command) : parsed.error;
  if (!error.empty()) run.platform.note("error " + std::to_string(number) + ": " + error);
  return true;
}

}  // namespace

std::vector<std::string> splitScriptLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(0, end));
    // min keeps a last line with no '\n' from removing past the end; a trailing newline adds no
    // empty line, and '\r' is left for the parser to trim.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

int runScript(HeadlessPlatform& platform, const std::vector<std::string>& lines,
              const ScriptProgram& program) {
  ScriptRun run{platform, lines, program};
  platform.setInputSource([&run] { return performNextLine(run); });
  while (performNextLine(run)) {
  }
  // The source is cleared because its lambda captures the local run by reference.
  platform.setInputSource(nullptr);
  return run.status;
}

}  // namespace parlomat
