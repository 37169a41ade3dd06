// parlomat-script [--dir FOLDER] [SCRIPT]: runs the program on the headless
// back-end in FOLDER (default: the current folder), taking the user's
// actions from SCRIPT (default: standard input), and prints the transcript.
#include <unistd.h>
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
#include <sstream>
#include <string>

#include "headless/headless_platform.h"
#include "headless/script_runner.h"
#include "logic/settings/user_prefs.h"
#include "logic/resources/string_table.h"
#include "logic/program/parlomat_main.h"

namespace parlomat {
namespace {

constexpr int kUsageStatus = 2;

struct Options {
  std::string folder;
  std::string scriptPath;  // empty: standard input
  bool version = false;
};

bool readOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      options.folder = argv[++i];
    } else if (arg == "--version") {
      options.version = true;
    } else if (!arg.empty() && arg[0] != '-' && options.scriptPath.empty()) {
      options.scriptPath = arg;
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
    return options.scriptPath + " is a folder, not a script";
  }
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (!in) return "cannot read " + options.scriptPath;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return "cannot read " + options.scriptPath;
  text = all.str();
  return {};
}

std::vector<std::string> describePrefs() {
  const UserPrefs& p = gUserPrefs;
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
  if (!readOptions(argc, argv, options)) {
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
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) {
    fprintf(stderr, "parlomat-script: cannot enter %s: %s\n", options.folder.c_str(),
            strerror(errno));
    return kUsageStatus;
  }

  static HeadlessPlatform platform;  // static: still alive when the program exits
  platform.setSink(printLine);
  installPlatform(&platform);
  installScriptExitHook(platform);
  ScriptProgram program{runParlomat, describePrefs};
  int status = runScript(platform, splitScriptLines(text), program);
  installPlatform(nullptr);
  return status;
}
