/*
 * Table-driven checks of parseScriptLine, each case printing its input line when it fails. They
 * pin down that blank and comment lines do nothing, that numeric arguments land in item and row,
 * and that type keeps the raw rest of the line. They also fix how key names map to command ids,
 * how seconds become milliseconds, and the exact text of each error, with verb left None whenever
 * an error is returned.
 */
#include "headless/script_command.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace parlomat {

namespace {

TEST(ScriptCommand, BlankAndCommentLinesDoNothing) {
  // "\t\r" counts as blank because both characters are in the parser's blank set.
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"}) {
    ParsedLine parsed = parseScriptLine(line);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_EQ(parsed.command.verb, ScriptVerb::None) << line;
  }
}

TEST(ScriptCommand, GoodLines) {
  struct Case {
    const char* line;
    ScriptVerb verb;
    int item, row;
  };
  // Ids pass through as written; "  click   1147  # say many" covers leading blanks, repeated
  // blanks and a trailing comment, "\r" is trimmed, and dblclick reports item 999 whatever the
  // row.
  const Case cases[] = {
      {"start", ScriptVerb::Start, 0, 0},
      {"click 1139", ScriptVerb::Click, 1139, 0},
      {"  click   1147  # say many", ScriptVerb::Click, 1147, 0},
      {"select 1006 12", ScriptVerb::Select, 1006, 12},
      {"select 999 0\r", ScriptVerb::Select, 999, 0},
      {"dblclick 3", ScriptVerb::DoubleClick, 999, 3},
      {"leave 1141", ScriptVerb::Leave, 1141, 0},
  };
  for (const Case& c : cases) {
    ParsedLine parsed = parseScriptLine(c.line);
    EXPECT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.command.verb, c.verb) << c.line;
    EXPECT_EQ(parsed.command.item, c.item) << c.line;
    EXPECT_EQ(parsed.command.row, c.row) << c.line;
  }
}

TEST(ScriptCommand, TypeTakesTheRestOfTheLine) {
  struct Case {
    const char* line;
    int item;
    const char* text;
  };
  // Only one blank after the id is dropped, so a second one stays in the text; '#' ends the text
  // only after a blank, so "C#" survives; a missing or empty text is allowed.
  const Case cases[] = {
      {"type 999 Mare Imbrium", 999, "Mare Imbrium"},
      {"type 999  two blanks", 999, " two blanks"},
      {"type 1153 2.5   # comment", 1153, "2.5"},
      {"type 999 Réaumur\r", 999, "Réaumur"},
      {"type 999 C#", 999, "C#"},
      {"type 1141", 1141, ""},
      {"type 1141 ", 1141, ""},
  };
  for (const Case& c : cases) {
    ParsedLine parsed = parseScriptLine(c.line);
    EXPECT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.command.verb, ScriptVerb::Type) << c.line;
    EXPECT_EQ(parsed.command.item, c.item) << c.line;
    EXPECT_EQ(parsed.command.text, c.text) << c.line;
  }
}

TEST(ScriptCommand, KeysViewsAndWaits) {
  // Both escape and close give kIdCancel; only enter gives kIdOk.
  EXPECT_EQ(parseScriptLine("key enter").command.commandId, kIdOk);
  EXPECT_EQ(parseScriptLine("key escape").command.commandId, kIdCancel);
  EXPECT_EQ(parseScriptLine("key close").command.commandId, kIdCancel);
  // The reason keeps its inner blanks and colon; with no reason at all the verb is still NoSound.
  EXPECT_EQ(parseScriptLine("nosound ALSA: no card").command.text, "ALSA: no card");
  EXPECT_EQ(parseScriptLine("nosound").command.verb, ScriptVerb::NoSound);
  EXPECT_EQ(parseScriptLine("show list").command.show, ScriptShow::List);
  EXPECT_EQ(parseScriptLine("show prefs").command.show, ScriptShow::Prefs);
  EXPECT_EQ(parseScriptLine("show dialog").command.show, ScriptShow::Dialog);

  struct Case {
    const char* line;
    uint64_t ms;
  };
  // "1.2349" expects 1234 because digits past the third are dropped, not rounded; "wait 86400" is
  // the largest accepted value and equals kMaxScriptWaitMs.
  for (Case c : {Case{"wait 2", 2000}, Case{"wait 0.25", 250}, Case{"wait .5", 500},
                 Case{"wait 3.", 3000}, Case{"wait 1.2349", 1234}, Case{"wait 0", 0},
                 Case{"wait 86400", kMaxScriptWaitMs}}) {
    ParsedLine parsed = parseScriptLine(c.line);
    EXPECT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.command.verb, ScriptVerb::Wait) << c.line;
    EXPECT_EQ(parsed.command.ms, c.ms) << c.line;
  }
}

TEST(ScriptCommand, BadLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Errors quote the offending word as typed; "86400.001" is one millisecond over the limit, the
  // 23-digit case must be refused rather than wrapped, and "1e3" and "nan" fail because only
  // digits and one dot are read.
  const Case cases[] = {
      {"clik 1139", "unknown command \"clik\""},
      {"START", "unknown command \"START\""},
      {"start now", "start takes 0 arguments: start"},
      {"click", "click takes 1 argument: click ID"},
      {"click 1139 1140", "click takes 1 argument: click ID"},
      {"click Say", "bad control id \"Say\""},
      {"click 12x", "bad control id \"12x\""},
      {"click 70000", "bad control id \"70000\""},
      {"select 999", "select takes 2 arguments: select ID ROW"},
      {"select x 1", "bad control id \"x\""},
      {"select 999 -1", "bad row \"-1\""},
      {"select 999 one", "bad row \"one\""},
      {"dblclick", "dblclick takes 1 argument: dblclick ROW"},
      {"dblclick 1.5", "bad row \"1.5\""},
      {"type", "type needs a control id: type ID TEXT"},
      {"type name Tycho", "bad control id \"name\""},
      {"leave", "leave takes 1 argument: leave ID"},
      {"leave OK", "bad control id \"OK\""},
      {"key", "key takes 1 argument: key enter|escape|close"},
      {"key space", "unknown key \"space\": enter, escape or close"},
      {"key enter escape", "key takes 1 argument: key enter|escape|close"},
      {"wait", "wait takes 1 argument: wait SECONDS"},
      {"wait -1", "bad seconds \"-1\": 0 to 86400, e.g. 2.5"},
      {"wait 1e3", "bad seconds \"1e3\": 0 to 86400, e.g. 2.5"},
      {"wait .", "bad seconds \".\": 0 to 86400, e.g. 2.5"},
      {"wait 1.2.3", "bad seconds \"1.2.3\": 0 to 86400, e.g. 2.5"},
      {"wait 86400.001", "bad seconds \"86400.001\": 0 to 86400, e.g. 2.5"},
      {"wait 99999999999999999999999", "bad seconds \"99999999999999999999999\": 0 to 86400, e.g. 2.5"},
      {"wait nan", "bad seconds \"nan\": 0 to 86400, e.g. 2.5"},
      {"show", "show takes 1 argument: show list|prefs|dialog"},
      {"show names", "unknown view \"names\": list, prefs or dialog"},
  };
  for (const Case& c : cases) {
    ParsedLine parsed = parseScriptLine(c.line);
    EXPECT_EQ(parsed.error, c.error) << c.line;
    // A bad line must leave the command empty, so the runner never acts on part of a parse.
    EXPECT_EQ(parsed.command.verb, ScriptVerb::None) << c.line;
  }
}

}  // namespace

}  // namespace parlomat
