/*
 * Turns one line of a driver script into a ScriptCommand or an error message. parseScriptLine cuts
 * a trailing comment and trailing blanks, splits off the verb and hands the remainder to
 * parseWords, which checks argument counts and ranges verb by verb. Most verbs read the
 * blank-separated words of the remainder, but type and nosound take it raw so that inner blanks
 * survive. Every failure goes through fail, so a line with an error carries verb None, and a blank
 * or comment-only line yields verb None with no error.
 */
#include "headless/script_command.h"

#include <charconv>
#include <vector>

#include "logic/lists/control_rules.h"
#include "platform/platform.h"

namespace parlomat {

namespace {

// The blank set for trimming and splitting; '\r' is in it, so a line cut from a CRLF file parses
// the same as one without it.
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimRight(std::string_view s) {
  size_t end = s.find_last_not_of(kBlanks);
  // An empty or all-blank input gives an empty view, which parseScriptLine reads as a line with
  // nothing to do.
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string_view withoutComment(std::string_view line) {
  // A '#' starts a comment only in the first column or right after a blank, so "type 999 C#" keeps
  // its text while "click 1147  # say many" loses its tail; the first such '#' wins.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || kBlanks.find(line[i - 1]) != std::string_view::npos))
      return line.substr(0, i);
  return line;
}

// Splits off the first word; `rest` keeps what follows the one blank after it.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
  size_t start = s.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  size_t end = s.find_first_of(kBlanks, start);
  if (end == std::string_view::npos) end = s.size();
  // Exactly one blank after the word is skipped, so in "type 999  two blanks" the text is " two
  // blanks"; a word that ends the input leaves rest empty.
  rest = end < s.size() ? s.substr(end + 1) : std::string_view();
  return s.substr(start, end - start);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::string_view rest = s;
  // Each call both reads rest and reassigns it; the loop stops at the first empty word, which
  // comes only once rest has no non-blank character left.
  for (std::string_view w = firstWord(rest, rest); !w.empty(); w = firstWord(rest, rest))
    out.push_back(w);
  return out;
}

bool readInt(std::string_view word, int& value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars accepts no leading blank or '+', and the end check refuses trailing characters, so
  // "12x" and "1.5" fail while "-1" parses.
  return ec == std::errc() && end == word.data() + word.size();
}

bool readControlId(std::string_view word, int& id) {
  // Ids from -32768 to 65535 are accepted; "click 70000" is refused here.
  return readInt(word, id) && id >= -32768 && id <= 65535;
}

// Plain decimal seconds ("2", "0.5", "1.25"), at most a millisecond's
// precision kept.
bool readSeconds(std::string_view word, uint64_t& ms) {
  // The split is at the first dot, so a second dot lands in the fraction and fails its digit
  // check, as in "1.2.3"; ".5" and "3." are accepted, "." alone is not.
  size_t dot = word.find('.');
  std::string_view whole = word.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? "" : word.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return false;
  uint64_t seconds = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return false;
    seconds = seconds * 10 + uint64_t(c - '0');
    // The check runs on every digit, so a long run of digits stops before seconds can overflow;
    // the bound is the 86400-second limit.
    if (seconds * 1000 > kMaxScriptWaitMs) return false;
  }
  uint64_t parts = 0, scale = 1000;
  for (char c : fraction) {
    if (c < '0' || c > '9') return false;
    // Each fraction digit is worth a tenth of the one before; from the fourth digit on scale is 0,
    // so "1.2349" gives 1000 + 200 + 30 + 4 = 1234 ms, cut rather than rounded.
    scale /= 10;
    parts += uint64_t(c - '0') * scale;
  }
  ms = seconds * 1000 + parts;
  // Whole seconds can pass the per-digit check while the fraction still pushes past the limit:
  // "86400.001" gives 86400001 ms and is refused here.
  return ms <= kMaxScriptWaitMs;
}

// Builds the count error, e.g. "click takes 1 argument: click ID"; the singular is used only for
// one.
std::string argumentCount(std::string_view verb, size_t wanted, std::string_view usage) {
  return std::string(verb) + " takes " + std::to_string(wanted) +
         (wanted == 1 ? " argument" : " arguments") + ": " + std::string(usage);
}

// The command is default-built, so its verb stays None whenever error is set.
ParsedLine fail(std::string message) { return ParsedLine{ScriptCommand{}, std::move(message)}; }

ParsedLine parseWords(std::string_view verb, std::string_view rest) {
  // The word list is built for every verb, but type and nosound read rest directly instead.
  std::vector<std::string_view> args = words(rest);
  ScriptCommand c;
  if (verb == "start") {
    if (!args.empty()) return fail(argumentCount(verb, 0, "start"));
    c.verb = ScriptVerb::Start;
  } else if (verb == "click") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "click ID"));
    if (!readControlId(args[0], c.item)) return fail("bad control id \"" + std::string(args[0]) + "\"");
    c.verb = ScriptVerb::Click;
  } else if (verb == "select") {
    if (args.size() != 2) return fail(argumentCount(verb, 2, "select ID ROW"));
    if (!readControlId(args[0], c.item)) return fail("bad control id \"" + std::string(args[0]) + "\"");
    if (!readInt(args[1], c.row) || c.row < 0) return fail("bad row \"" + std::string(args[1]) + "\"");
    c.verb = ScriptVerb::Select;
  } else if (verb == "dblclick") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "dblclick ROW"));
    if (!readInt(args[0], c.row) || c.row < 0) return fail("bad row \"" + std::string(args[0]) + "\"");
    // dblclick always targets control 999; only the row comes from the script.
    c.item = 999;
    c.verb = ScriptVerb::DoubleClick;
  } else if (verb == "type") {
    std::string_view text;
    // The id is the first word of rest, and text is everything after the one blank that follows
    // it, with the trailing blanks and comment already cut; "type 1141" gives empty text.
    std::string_view id = firstWord(rest, text);
    if (id.empty()) return fail("type needs a control id: type ID TEXT");
    if (!readControlId(id, c.item)) return fail("bad control id \"" + std::string(id) + "\"");
    c.text = std::string(text);
    c.verb = ScriptVerb::Type;
  } else if (verb == "nosound") {
    // The whole remainder is the reason; an empty one is allowed and passed on as empty text.
    c.text = std::string(rest);
    c.verb = ScriptVerb::NoSound;
  } else if (verb == "leave") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "leave ID"));
    if (!readControlId(args[0], c.item)) return fail("bad control id \"" + std::string(args[0]) + "\"");
    c.verb = ScriptVerb::Leave;
  } else if (verb == "key") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "key enter|escape|close"));
    if (args[0] == "enter")
      c.commandId = commandForKey(DialogKey::Enter);
    else if (args[0] == "escape")
      c.commandId = commandForKey(DialogKey::Escape);
    else if (args[0] == "close")
      c.commandId = commandForKey(DialogKey::Close);
    else
      return fail("unknown key \"" + std::string(args[0]) + "\": enter, escape or close");
    c.verb = ScriptVerb::Key;
  } else if (verb == "wait") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "wait SECONDS"));
    if (!readSeconds(args[0], c.ms))
      return fail("bad seconds \"" + std::string(args[0]) + "\": 0 to 86400, e.g. 2.5");
    c.verb = ScriptVerb::Wait;
  } else if (verb == "days") {
    int days = 0;
    if (args.size() != 1) return fail(argumentCount(verb, 1, "days N"));
    if (!readInt(args[0], days) || days < 1 || days > kMaxScriptDays)
      return fail("bad days \"" + std::string(args[0]) + "\": 1 to " + std::to_string(kMaxScriptDays));
    // kMaxScriptWaitMs equals one day in milliseconds, so "days 2" gives 172800000 ms; 3650 days
    // still fit easily in uint64_t.
    c.ms = uint64_t(days) * kMaxScriptWaitMs;
    c.verb = ScriptVerb::Days;
  } else if (verb == "seed") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "seed N"));
    int seed = 0;
    // The seed is read as an int, so values beyond its range fail to parse and are refused like
    // negatives.
    if (!readInt(args[0], seed) || seed < 0) return fail("bad seed \"" + std::string(args[0]) + "\": a whole number");
    c.seed = uint64_t(seed);
    c.verb = ScriptVerb::Seed;
  } else if (verb == "scale") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "scale 1|1.5|2"));
    // Only these exact spellings match, so "1.0" or "2.00" are refused.
    if (args[0] == "1")
      c.scale = 1;
    else if (args[0] == "1.5")
      c.scale = 1.5;
    else if (args[0] == "2")
      c.scale = 2;
    else
      return fail("bad scale \"" + std::string(args[0]) + "\": 1, 1.5 or 2");
    c.verb = ScriptVerb::Scale;
  } else if (verb == "show") {
    if (args.size() != 1) return fail(argumentCount(verb, 1, "show list|prefs|dialog"));
    if (args[0] == "list")
      c.show = ScriptShow::List;
    else if (args[0] == "prefs")
      c.show = ScriptShow::Prefs;
    else if (args[0] == "dialog")
      c.show = ScriptShow::Dialog;
    else
      return fail("unknown view \"" + std::string(args[0]) + "\": list, prefs or dialog");
    c.verb = ScriptVerb::Show;
  } else {
    // Verbs are case-sensitive, so "START" lands here.
    return fail("unknown command \"" + std::string(verb) + "\"");
  }
  return ParsedLine{std::move(c), ""};
}

}  // namespace

ParsedLine parseScriptLine(std::string_view line) {
  // The comment is cut before trimming, so the blanks in front of '#' are trimmed as well.
  std::string_view content = trimRight(withoutComment(line));
  std::string_view rest;
  std::string_view verb = firstWord(content, rest);
  // An empty or comment-only line gives a default ParsedLine: verb None, no error.
  if (verb.empty()) return ParsedLine{};
  return parseWords(verb, rest);
}

}  // namespace parlomat
