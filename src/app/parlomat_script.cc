// parlomat-script [--dir FOLDER] [SCRIPT]: runs the program on the headless
// back-end in FOLDER (default: the current folder), taking the user's
// actions from SCRIPT (default: standard input), and prints the transcript.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "headless/script_runner.h"
#include "logic/files/arguments.h"
#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"
#include "logic/resources/string_table.h"

namespace parlomat {
namespace {

constexpr int kUsageStatus = 2;

struct Options {
  std::filesystem::path folder;
  std::filesystem::path scriptPath;  // empty: standard input
  bool version = false;
};

bool readOptions(const std::vector<std::filesystem::path>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = utf8Of(args[i]);
    if (arg == "--dir" && i + 1 < args.size()) {
      options.folder = args[++i];
    } else if (arg == "--version") {
      options.version = true;
    } else if (!arg.empty() && arg[0] != '-' && options.scriptPath.empty()) {
      options.scriptPath = args[i];
    } else {
      return false;
    }
  }
  return true;
}

// Empty when the script was read; otherwise why not. A folder opens like a
// file and reads as nothing, so it is named as what it is.
std::string readScript(const Options& options, std::string& text) {
  if (options.scriptPath.empty()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return {};
  }
  std::error_code ec;
  if (std::filesystem::is_directory(options.scriptPath, ec)) {
    return utf8Of(options.scriptPath) + " is a folder, not a script";
  }
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (!in) return "cannot read " + utf8Of(options.scriptPath);
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return "cannot read " + utf8Of(options.scriptPath);
  text = all.str();
  return {};
}

std::vector<std::string> describePrefs(const UserPrefs& p) {
  char line[320];
  snprintf(line, sizeof line,
           "prefs majorVersion=%d minorVersion=%d UseAlts=%d RepeatTimes=%d SayingAll=%d "
           "IntroSongOn=%d DelayTime=%g SayAtATime=%d",
           int(p.majorVersion), int(p.minorVersion), int(p.UseAlts), int(p.RepeatTimes),
           int(p.SayingAll), int(p.IntroSongOn), double(p.DelayTime), int(p.SayAtATime));
  return {line};
}

void printLine(const std::string& line) {
  fwrite(line.data(), 1, line.size(), stdout);
  fputc('\n', stdout);
  fflush(stdout);
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
#ifdef _WIN32
  // Transcripts end their lines in LF alone, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  Options options;
  if (!readOptions(commandLineArguments(argc, argv), options)) {
    fprintf(stderr, "usage: parlomat-script [--dir FOLDER] [SCRIPT] | --version\n");
    return kUsageStatus;
  }
  if (options.version) {
    printf("parlomat-script %s\n", kParlomatVersion);
    return 0;
  }
  std::string text;
  if (std::string why = readScript(options, text); !why.empty()) {
    fprintf(stderr, "parlomat-script: %s\n", why.c_str());
    return kUsageStatus;
  }
  if (!options.folder.empty()) {
    std::error_code error;
    std::filesystem::current_path(options.folder, error);
    if (error) {
      fprintf(stderr, "parlomat-script: cannot enter %s: %s\n", utf8Of(options.folder).c_str(),
              error.message().c_str());
      return kUsageStatus;
    }
  }

  HeadlessPlatform platform;
  platform.setSink(printLine);
  // Each start is a new program object, as each start of the program is
  // a new process.
  std::optional<Parlomat> program(std::in_place, platform, systemFileSystem());
  bool ran = false;
  ScriptProgram script{[&] {
                         if (ran) program.emplace(platform, systemFileSystem());
                         ran = true;
                         return program->runParlomat();
                       },
                       [&program] { return describePrefs(program->userPrefs()); }};
  const int status = runScript(platform, splitScriptLines(text), script);
  // The transcript ends with the program's exit; the program object stopping
  // a sound as the process ends is no part of the run.
  platform.setSink(nullptr);
  return status;
}
