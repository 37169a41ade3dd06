// Runs every case file of this folder through the real program on the
// headless back-end (parlomat-script, one process per case, so no state is
// carried from one case to the next) and compares the transcript.
//
// A case file has three sections:
//   == setup    lines: recording PATH SECONDS | noise PATH BYTES |
//               prefs FIELD=VALUE ... (the other fields take the defaults) |
//               prefs-bytes HEX... | folder PATH |
//               append FILE TEXT   (a line added to FILE, one word; "\t" in TEXT is a tab)
//   == script   the driver script
//   == expect   the transcript, line for line
//   == expect windows   (optional) the transcript where Windows differs
//
// PARLOMAT_SCRIPT_DRIVER, when set, names the program to run in place of
// parlomat-script (tests/windows runs the Windows one under wine through it)
// and PARLOMAT_SCRIPT_SYSTEM=windows picks the Windows transcripts.
// '#' lines before the first section describe the case.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "recordings.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

struct ScriptCase {
  std::vector<std::string> setup, script, expect, expectWindows;
};

bool onWindows() {
  const char* system = getenv("PARLOMAT_SCRIPT_SYSTEM");
  return system != nullptr && std::string(system) == "windows";
}

ScriptCase readCase(const fs::path& file) {
  ScriptCase c;
  std::vector<std::string>* section = nullptr;
  std::istringstream in(readFileBytes(file));
  for (std::string line; std::getline(in, line);) {
    if (line == "== setup") section = &c.setup;
    else if (line == "== script") section = &c.script;
    else if (line == "== expect") section = &c.expect;
    else if (line == "== expect windows") section = &c.expectWindows;
    else if (section != nullptr && !(section != &c.script && line.empty())) section->push_back(line);
  }
  return c;
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The 32 bytes of a preferences file: the defaults with the named fields set.
std::string prefsBytes(std::istringstream& fields) {
  static const std::map<std::string, size_t> kOffsets = {
      {"majorVersion", 0}, {"minorVersion", 4}, {"UseAlts", 8}, {"RepeatTimes", 12},
      {"SayingAll", 16}, {"IntroSongOn", 20}, {"DelayTime", 24}, {"SayAtATime", 28}};
  std::string bytes(32, '\0');
  for (auto [at, value] : std::map<size_t, uint32_t>{{0, 1}, {4, 21}, {12, 2}, {20, 1}, {24, 0x40000000}, {28, 12}})
    putLittleEndian(bytes, at, value);
  for (std::string field; fields >> field;) {
    size_t eq = field.find('=');
    size_t at = kOffsets.at(field.substr(0, eq));
    std::string value = field.substr(eq + 1);
    uint32_t raw;
    if (at == 24) {
      float f = std::stof(value);
      memcpy(&raw, &f, 4);
    } else {
      raw = uint32_t(std::stol(value));
    }
    putLittleEndian(bytes, at, raw);
  }
  return bytes;
}

void applySetup(const std::vector<std::string>& setup, const fs::path& folder, const fs::path& config) {
  std::mt19937 noise(7);
  for (const std::string& line : setup) {
    std::istringstream in(line);
    std::string verb, path;
    in >> verb;
    if (verb == "prefs") {
      writeFileBytes(config / "Zeror Parlomat/User Prefs", prefsBytes(in));
      continue;
    }
    if (verb == "append") {
      std::string file, text;
      in >> file;
      std::getline(in >> std::ws, text);
      for (size_t at; (at = text.find("\\t")) != std::string::npos;) text.replace(at, 2, "\t");
      std::string before = fs::exists(folder / file) ? readFileBytes(folder / file) : "";
      writeFileBytes(folder / file, before + text + "\n");
      continue;
    }
    if (verb == "prefs-bytes") {
      std::string bytes;
      for (unsigned byte; in >> std::hex >> byte;) bytes += char(byte);
      writeFileBytes(config / "Zeror Parlomat/User Prefs", bytes);
      continue;
    }
    std::getline(in >> std::ws, path);
    std::string argument = path.substr(path.rfind(' ') + 1);
    path = path.substr(0, path.rfind(' '));
    if (verb == "recording") {
      writeRecording(folder / path, std::stod(argument));
    } else if (verb == "noise") {
      std::string bytes(std::stoul(argument), '\0');
      for (char& b : bytes) b = char(noise());
      writeFileBytes(folder / path, bytes);
    } else if (verb == "folder") {
      fs::create_directories(folder / line.substr(7));
    } else {
      ADD_FAILURE() << "unknown setup line: " << line;
    }
  }
}

std::vector<std::string> runDriver(const fs::path& folder, const std::vector<std::string>& script) {
  std::string text;
  for (const std::string& line : script) text += line + "\n";
  writeFileBytes(folder / "case.script", text);
  const char* driver = getenv("PARLOMAT_SCRIPT_DRIVER");
  std::string command = "XDG_CONFIG_HOME='" + (folder / "config").string() + "' XDG_DATA_HOME='" +
                        (folder / "data").string() + "' '" +
                        (driver != nullptr ? driver : PARLOMAT_SCRIPT) + "' --dir '" +
                        (folder / "work").string() + "' '" + (folder / "case.script").string() + "'";
  std::vector<std::string> lines;
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return lines;
  std::string all;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) all.append(buffer, n);
  pclose(out);
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ScriptCases : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptCases, TranscriptMatches) {
  ScriptCase c = readCase(fs::path(PARLOMAT_SCRIPT_CASES) / GetParam());
  TempFolder temp;
  fs::create_directories(temp.path() / "work");
  fs::current_path(temp.path() / "work");
  applySetup(c.setup, temp.path() / "work", temp.path() / "config");
  std::vector<std::string> transcript = runDriver(temp.path(), c.script);
  const std::vector<std::string>& expect =
      onWindows() && !c.expectWindows.empty() ? c.expectWindows : c.expect;
  EXPECT_EQ(transcript, expect);
  if (transcript != expect) {
    // The whole transcript, for reading beside the case file.
    std::string all;
    for (const std::string& line : transcript) all += line + "\n";
    writeFileBytes(fs::path(PARLOMAT_SCRIPT_ACTUAL) / (GetParam() + ".actual"), all);
  }
}

std::vector<std::string> caseFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PARLOMAT_SCRIPT_CASES))
    if (entry.path().extension() == ".case") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(All, ScriptCases, ::testing::ValuesIn(caseFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 5);
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace

namespace {

TEST(ScriptRuns, PreferencesAreKeptBetweenRuns) {
  TempFolder temp;
  writeRecording(temp.path() / "work/Audio/Abbe.QebA", 1);
  runDriver(temp.path(), {"start", "click 1144", "type 1141 4", "type 1153 1.5", "click 1143", "key enter",
                          "click 1150", "key escape"});
  std::vector<std::string> second = runDriver(temp.path(), {"start", "show prefs", "key escape"});
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[2],
            "prefs majorVersion=1 minorVersion=21 UseAlts=1 RepeatTimes=4 SayingAll=0 IntroSongOn=0 "
            "DelayTime=1.5 SayAtATime=12");
  EXPECT_EQ(readFileBytes(temp.path() / "config/Zeror Parlomat/User Prefs").size(), 32u);
}

// The driver's standard error and exit status for the arguments `args`.
std::pair<std::string, int> runDriverWith(const std::string& args) {
  std::string command = "'" PARLOMAT_SCRIPT "' " + args + " 2>&1 </dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return {"", -1};
  std::string all;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) all.append(buffer, n);
  int status = pclose(out);
  return {all, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(ScriptRuns, AScriptThatCannotBeReadIsAUsageError) {
  TempFolder temp;
  fs::create_directories("cases");
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"cases", "parlomat-script: cases is a folder, not a script\n"},
      {"missing.script", "parlomat-script: cannot read missing.script\n"},
      {"--dir", "usage: parlomat-script [--dir FOLDER] [SCRIPT] | --version\n"},
  };
  for (const Case& c : cases) {
    auto [output, status] = runDriverWith(c.args);
    EXPECT_EQ(output, c.message) << c.args;
    EXPECT_EQ(status, 2) << c.args;
  }
}

}  // namespace

}  // namespace parlomat
