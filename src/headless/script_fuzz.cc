// Fuzz target: driver scripts, line by line, through the parser. A line is
// either a command or an error, never both; waits stay within the limit and
// read back the same when written out again; a comment after a blank
// changes nothing.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "headless/script_command.h"

namespace parlomat {

namespace {

void require(bool holds) {
  if (!holds) abort();
}

bool sameCommand(const ParsedLine& a, const ParsedLine& b) {
  return a.error.empty() == b.error.empty() && a.command.verb == b.command.verb &&
         a.command.item == b.command.item && a.command.row == b.command.row &&
         a.command.text == b.command.text && a.command.commandId == b.command.commandId &&
         a.command.ms == b.command.ms && a.command.show == b.command.show;
}

void checkLine(std::string_view line) {
  ParsedLine parsed = parseScriptLine(line);
  if (!parsed.error.empty()) {
    require(parsed.command.verb == ScriptVerb::None);
  }
  if (parsed.command.verb == ScriptVerb::Wait) {
    require(parsed.command.ms <= kMaxScriptWaitMs);
    char again[64];
    snprintf(again, sizeof again, "wait %llu.%03llu", (unsigned long long)(parsed.command.ms / 1000),
             (unsigned long long)(parsed.command.ms % 1000));
    ParsedLine reread = parseScriptLine(again);
    require(reread.error.empty() && reread.command.ms == parsed.command.ms);
  }
  if (parsed.command.verb == ScriptVerb::Type) {
    require(line.find(parsed.command.text) != std::string_view::npos);
  }
  require(sameCommand(parsed, parseScriptLine(std::string(line) + " # a comment")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    checkLine(text.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}

}  // namespace parlomat
