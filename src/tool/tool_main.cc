// parlomat-tool: makes, enciphers and checks the recordings of a working folder.
#include <cstdio>

#include "logic/cipher/crypto_interface.h"
#include "logic/files/file_system.h"
#include "logic/resources/string_table.h"
#include "tool/build_command.h"
#include "tool/check_command.h"
#include "tool/codec_commands.h"
#include "tool/command_line.h"
#include "tool/command_line_text.h"
#include "tool/phonemes_command.h"

namespace parlomat {
namespace {

// The exit status for a command line that cannot be run, kept apart from the commands' own
// results.
constexpr int kUsageStatus = 2;

int usageError(const std::string& message) {
  fprintf(stderr, "parlomat-tool: %s (see parlomat-tool --help)\n", message.c_str());
  return kUsageStatus;
}

bool operandCount(const CommandLine& line, size_t count) { return line.operands.size() == count; }

int runCommand(const CommandLine& line) {
  // Without a given phrase, the commands cipher with `password`.
  const std::string phrase = line.phrase.empty() ? std::string(password) : line.phrase;
  if (line.command == "encode" || line.command == "decode") {
    if (!operandCount(line, 2)) return usageError(line.command + " takes IN and OUT");
    const std::filesystem::path in = pathOfUtf8(line.operands[0]);
    const std::filesystem::path out = pathOfUtf8(line.operands[1]);
    return line.command == "encode" ? runEncode(in, out, phrase) : runDecode(in, out, phrase);
  }
  if (line.command == "check") {
    if (!operandCount(line, 1)) return usageError("check takes one folder");
    return runCheck(pathOfUtf8(line.operands[0]));
  }
  if (line.command == "phonemes") {
    PhonemesOptions options;
    options.texts = line.operands;
    options.namesFile = line.names;
    options.voice = line.voice;
    options.tables = line.pronunciations;
    // Rules and languages stay on unless their --no- flags were given.
    options.latinRules = line.given.count("--no-rules") == 0;
    options.languages = line.given.count("--no-languages") == 0;
    return runPhonemes(options);
  }
  // Every command not matched above is run as build.
  if (!operandCount(line, 1)) return usageError("build takes one folder");
  BuildOptions options;
  options.folder = pathOfUtf8(line.operands[0]);
  // Paths go through pathOfUtf8, as utf8Arguments made the arguments UTF-8.
  options.namesFile = pathOfUtf8(line.names);
  options.waveFolder = pathOfUtf8(line.fromWav);
  options.alt = line.alt;
  options.welcome = line.welcome;
  options.voice = line.voice;
  options.pronunciations = line.pronunciations;
  options.workers = line.jobs;
  options.guide = line.given.count("--guide") != 0;
  return runBuild(options);
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  // The strings stay in arguments for the whole run, so the pointers taken from them remain valid
  // while the line is parsed.
  std::vector<std::string> arguments = utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  CommandLine line;
  // A parse failure and an option that does not fit the command are both reported through
  // usageError, with exit status 2.
  if (Status parsed = parseCommandLine(int(pointers.size()), pointers.data(), line); !parsed.ok()) {
    return usageError(parsed.toString());
  }
  // Help and version are answered before optionsFitCommand runs, so they are not held to it; help
  // wins when both are given.
  if (line.help) {
    fputs(usageText(), stdout);
    return 0;
  }
  if (line.version) {
    printf("parlomat-tool %s\n", kParlomatVersion);
    return 0;
  }
  if (Status fits = optionsFitCommand(line); !fits.ok()) return usageError(fits.toString());
  return runCommand(line);
}
