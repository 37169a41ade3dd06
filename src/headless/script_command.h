// One line of a driver script, read into a command record. Commands:
//   start | click ID | select ID ROW | dblclick ROW | type ID TEXT | leave ID
//   key enter|escape|close | wait SECONDS | show list|prefs|dialog |
//   nosound [REASON]   (the sound output fails from now on; no reason: it works again) |
//   days N             (the clock moves on N days, 1 to 3650, timers firing) |
//   seed N             (the program's random choices start from seed N) |
//   scale X            (pictures are drawn for a screen of density X: 1, 1.5 or 2)
// "#" at the start of a line or after a blank starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlomat {

enum class ScriptVerb { None, Start, Click, Select, DoubleClick, Type, Leave, Key, Wait, Show, NoSound, Days, Seed, Scale };
enum class ScriptShow { List, Prefs, Dialog };

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::None;  // None: a blank or comment line
  int item = 0;
  int row = 0;
  std::string text;       // type: the keys; nosound: the reason; UTF-8 as written
  int commandId = 0;      // key: kIdOk or kIdCancel
  uint64_t ms = 0;        // wait, days
  uint64_t seed = 0;      // seed
  double scale = 1;       // scale
  ScriptShow show = ScriptShow::List;
};

struct ParsedLine {
  ScriptCommand command;
  std::string error;  // empty when the line is good
};

// The longest wait a script may ask for at once, and the most days.
inline constexpr uint64_t kMaxScriptWaitMs = 86400 * 1000ULL;
inline constexpr int kMaxScriptDays = 3650;

ParsedLine parseScriptLine(std::string_view line);

}  // namespace parlomat
