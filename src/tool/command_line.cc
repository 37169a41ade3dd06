/*
 * Turns the tool's arguments into a CommandLine in two steps. parseCommandLine reads each word in
 * turn: it stores option values, records each option present in `given`, and takes the first bare
 * word as the command and later bare words as operands, so options and operands may come in any
 * order. optionsFitCommand then checks `given` against that command's row of commandOptions. It
 * reads only what the first step filled in, so it has to run second. Both steps report a mistake
 * as Status::BadInput with a message that names the word.
 */
#include "tool/command_line.h"

#include <cstdlib>
#include <map>

namespace parlomat {

namespace {

// Reads `text` as a base-ten number within lowest .. 32767 into `value`. Any text after the digits
// fails, so "two" and "2x" fail, and `value` is left as it was on failure. For example, "0" with
// lowest 1 fails, which is how --alt 0 and --jobs 0 are refused.
bool parseCount(const std::string& text, int lowest, int& value) {
  char* end = nullptr;
  long parsed = strtol(text.c_str(), &end, 10);
  // strtol on an empty text parses 0 and leaves `end` at the terminator, so the test for an empty
  // text is needed in addition to the test on *end.
  if (text.empty() || *end != 0 || parsed < lowest || parsed > 32767) return false;
  value = int(parsed);
  return true;
}

// Stores `value` for `option`; false when it does not parse.
bool store(CommandLine& line, const std::string& option, const std::string& value) {
  // At most one of these tests matches. A string option always succeeds, and any option not listed
  // here also returns true.
  if (option == "--phrase") line.phrase = value;
  if (option == "--names") line.names = value;
  if (option == "--from-wav") line.fromWav = value;
  if (option == "--welcome") line.welcome = value;
  if (option == "--voice") line.voice = value;
  if (option == "--pronunciations") line.pronunciations = value;
  if (option == "--alt") return parseCount(value, 1, line.alt);
  if (option == "--jobs") return parseCount(value, 1, line.jobs);
  return true;
}

// Built once, on the first call. The --help and --version flags never enter `given`, so they need
// no row here; a command absent from the map is unknown.
const std::map<std::string, std::set<std::string>>& commandOptions() {
  static const std::map<std::string, std::set<std::string>> options = {
      {"encode", {"--phrase"}},
      {"decode", {"--phrase"}},
      {"check", {}},
      {"build", {"--names", "--from-wav", "--alt", "--welcome", "--voice", "--pronunciations", "--jobs",
                 "--guide"}},
      {"phonemes", {"--voice", "--pronunciations", "--names", "--no-rules", "--no-languages"}},
  };
  return options;
}

}  // namespace

Status parseCommandLine(int argc, const char* const* argv, CommandLine& line) {
  // Each option here takes the next word as its value, even when that word begins with '-'. Flags
  // that take no value are handled separately below.
  static const std::set<std::string> kValued = {"--phrase", "--names", "--from-wav", "--alt",
                                                "--welcome", "--voice", "--pronunciations", "--jobs"};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--guide" || arg == "--no-rules" || arg == "--no-languages") {
      line.given.insert(arg);
    } else if (kValued.count(arg) != 0) {
      // A valued option given as the last word, as in "build out --names", fails here.
      if (i + 1 >= argc) return Status(Status::BadInput, arg + " needs a value");
      // The ++i makes the loop skip the value it has just consumed.
      if (!store(line, arg, argv[++i])) {
        return Status(Status::BadInput,
                      arg + " takes a whole number" + (arg == "--alt" || arg == "--jobs" ? " of 1 or more" : ""));
      }
      // When an option is given twice, the later value wins, and the set holds the option once.
      line.given.insert(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Status(Status::BadInput, "unknown option " + arg);
    } else if (line.command.empty()) {
      line.command = arg;
    } else {
      line.operands.push_back(arg);
    }
  }
  // The first mistake returns at once and leaves `line` partly filled.
  return {};
}

Status optionsFitCommand(const CommandLine& line) {
  auto found = commandOptions().find(line.command);
  if (found == commandOptions().end()) {
    // An empty or unknown command fails before any option is checked.
    return Status(Status::BadInput, line.command.empty() ? "no command given" : "unknown command " + line.command);
  }
  for (const std::string& option : line.given) {
    if (found->second.count(option) == 0) return Status(Status::BadInput, line.command + " does not take " + option);
  }
  return {};
}

const char* usageText() {
  return R"(usage: parlomat-tool COMMAND ...
       parlomat-tool --help | --version

Makes and checks the enciphered recordings of a Zeror Parlomat working folder
(Audio/NAME.QebA, Audio/Slow/NAME.QebA, Audio/AltN/NAME.QebA,
Datafiles/Welcome.QebA) and its names file (Names.tsv).

  encode IN.wav OUT.QebA [--phrase LIST]
      Pads a WAVE file with zeros to whole 8-byte blocks and enciphers it.
  decode IN.QebA OUT.wav [--phrase LIST]
      Deciphers a recording back into its WAVE file.
  check DIR
      Checks every recording of the working folder DIR: names the program
      can show (and Windows can hold), content that deciphers into a WAVE
      image it can play, alternates it reaches; and the names file.
  build DIR [--names FILE | --from-wav WAVDIR] [--alt N] [--welcome TEXT]
            [--voice NAME] [--pronunciations LIST] [--jobs N] [--guide]
      Makes the recordings that are not there yet: speaks each name of FILE
      (UTF-8, one a line) with espeak-ng, or enciphers WAVDIR/NAME.wav.
      --alt N writes Audio/AltN instead of Audio; --welcome TEXT writes
      Datafiles/Welcome.QebA; --voice picks the espeak-ng voice (default en);
      --jobs sets how many processes speak at once (default 2); --guide
      writes DIR/pronunciation-guide.html, every name of FILE with its
      respelling and IPA, a page to search, sort and print. A build of
      Audio also makes Audio/Slow (each name said at two thirds of the
      speed) and DIR/Names.tsv (each recording's name, file, type,
      respelling, IPA, and the feature's latitude, longitude and diameter
      from the IAU gazetteer).
  phonemes [TEXT ...] [--names FILE] [--voice NAME] [--pronunciations LIST]
           [--no-rules] [--no-languages]
      Shows the phonemes espeak-ng speaks for each TEXT (or each name of
      FILE): the text, what espeak-ng is given, its phonemes, IPA, a
      respelling, the namesake's language and what decided the reading
      (table, la for the Latin rules, a language whose voice read it, en
      for espeak-ng's English rules). Without TEXT or FILE, checks that
      every entry of the pronunciation tables comes out as written.
      --no-rules leaves words no table lists to espeak-ng's English rules,
      without the Latin ones; --no-languages without the namesakes'
      languages.

--phrase LIST: the pass phrase, or phrases joined by "/" (default: the
program's own). --pronunciations LIST: pronunciation tables joined by ":"
(word or name TAB phonemes in espeak-ng's notation, as `espeak-ng -x`
prints them), read at run time; by default pronunciations.tsv (the Latin
feature words) and name-pronunciations.tsv (the names) in the tool's data
folder: share/zeror-parlomat beside the tool's bin folder when installed,
data/ of the source tree when run from its build tree. The namesakes'
languages come from language-rules.tsv and name-languages.tsv there.

Exit status: 0 on success, 1 when something failed, 2 for a wrong command line.
)";
}

}  // namespace parlomat
