// Benchmark (not a test): the Practice dialog over a library of 1,999
// names with 1,000 names of history, the whole program on the headless
// back-end (real files, real recordings deciphered, no sound device).
// Prints, side by side with their limits and their peers in the same run:
// the dialog opened to shown (the first time reading the progress file)
// against the Options dialog opened; a Listen
// pick to its result shown and Next to the next name played against Say in
// the main dialog (which deciphers the same kind of recording); a Say grade
// to the next name shown.
//   practice_bench NOMENCLATURE.tsv [FOLDER] [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "headless/headless_platform.h"
#include "headless/script_runner.h"
#include "logic/files/file_system.h"
#include "logic/practice/progress.h"
#include "logic/program/parlomat.h"
#include "logic/text/text_1252.h"
#include "recordings.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

using Clock = BenchClock;

constexpr size_t kNames = 1999;
constexpr size_t kHistoryNames = 1000;
constexpr int kAnswersPerName = 5;
// Two weeks before the headless clock's first day.
constexpr int64_t kHistoryStart = 1767225600 - 14 * kSecondsPerDay;

struct Feature {
  std::string name;  // UTF-8
  std::string type;
};

// The first 1,999 distinct names of the gazetteer that a file may be named
// after, with their types.
std::vector<Feature> readFeatures(const char* nomenclature) {
  std::ifstream in(nomenclature);
  std::vector<Feature> features;
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line) && features.size() < kNames;) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string id, name, code, type;
    std::getline(fields, id, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, type, '\t');
    if (name.find_first_of("/\\:") != std::string::npos || !seen.insert(name).second) continue;
    if (!type.empty()) type[0] = char(toupper(type[0]));
    features.push_back({name, type});
  }
  return features;
}

void writeLibrary(const std::vector<Feature>& features) {
  std::string names = "name\trecording\ttype\trespelling\tipa\n";
  for (const Feature& f : features) {
    writeRecording(fs::path("Audio") / pathOfUtf8(f.name + ".QebA"), 0.4);
    names += f.name + "\t" + f.name + ".QebA\t" + f.type + "\tRE-spel-ing\tˈɪpə\n";
  }
  std::ofstream("Names.tsv", std::ios::binary) << names;
}

// 1,000 names answered on 5 days over the last two weeks.
bool writeHistory(const std::vector<Feature>& features) {
  FileSystem& files = systemFileSystem();
  Progress progress;
  if (!ok(loadProgress(files, fs::current_path(), 1, SchedulerSettings{}, progress))) return false;
  std::string history = encodeProgressHeader(progress.header);
  for (int day = 0; day < kAnswersPerName; ++day)
    for (size_t i = 0; i < kHistoryNames; ++i) {
      std::string line;
      const Answer answer = sayAnswer(utf8ToCp1252(features[i].name), Grade(1 + (i + size_t(day)) % 4),
                                      kHistoryStart + day * 2 * kSecondsPerDay + int64_t(i));
      encodeAnswer(answer, line);
      history += line;
    }
  return ok(files.makeFolders(progress.file.parent_path(), FolderAccess::OwnerOnly)) &&
         ok(files.writeFileDurably(progress.file, history));
}

struct Line {
  Clock::time_point at;
  std::string text;
};

// Each "mark" line (the script's "show prefs") starts a timing that ends at
// the first line after it that begins with `until`.
std::vector<double> timings(const std::vector<Line>& lines, const std::string& step, const std::string& until) {
  std::vector<double> times;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text != "mark " + step) continue;
    for (size_t j = i + 1; j < lines.size() && lines[j].text.rfind("mark", 0) != 0; ++j)
      if (lines[j].text.rfind(until, 0) == 0) {
        times.push_back(std::chrono::duration<double, std::milli>(lines[j].at - lines[i].at).count());
        break;
      }
  }
  return times;
}

void row(const char* what, const std::vector<double>& times, const char* limit) {
  printf("%-46s %5zu %9.3f %9.3f %12s\n", what, times.size(), percentile(times, 0.5), percentile(times, 0.9), limit);
}

int run(const char* nomenclature, const fs::path& folder, int rounds) {
  fs::remove_all(folder);
  fs::create_directories(folder / "library");
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  fs::current_path(folder / "library");
  const std::vector<Feature> features = readFeatures(nomenclature);
  if (features.size() != kNames) {
    fprintf(stderr, "practice_bench: %s has %zu usable names, not %zu\n", nomenclature, features.size(), kNames);
    return 1;
  }
  writeLibrary(features);
  if (!writeHistory(features)) return 1;

  // Each step is marked with the step's name just before it is taken.
  std::string script = "seed 1\nstart\n";
  auto mark = [&](const std::string& name, const std::string& action) {
    script += "mark " + name + "\nshow prefs\n" + action + "\n";
  };
  for (int i = 0; i < rounds; ++i) {
    mark("say", "click 1139");
    script += "wait 2\n";
    mark("options", "click 1144");
    script += "key escape\n";
    mark("open", "click 1163");
    script += "wait 2\n";
    mark("pick", "click 1173");
    script += "wait 2\n";
    mark("next", "click 1182");
    script += "wait 2\nclick 2\n";
  }
  script += "click 1163\nselect 1170 1\n";
  for (int i = 0; i < rounds; ++i) {
    script += "click 1181\nwait 2\n";
    mark("grade", "click 1185");
  }
  script += "click 2\nkey escape\n";

  // A "mark NAME" line names the "show prefs" after it, which writes it to
  // the transcript; the script itself runs without the marks.
  std::vector<std::string> lines, markNames;
  for (const std::string& line : splitScriptLines(script))
    (line.rfind("mark ", 0) == 0 ? markNames : lines).push_back(line);
  size_t nextMark = 0;

  HeadlessPlatform platform;
  std::vector<Line> transcript;
  platform.setSink([&](const std::string& text) { transcript.push_back({Clock::now(), text}); });
  Parlomat program(platform, systemFileSystem());
  const int status = runScript(platform, lines,
                               ScriptProgram{[&] { return program.runParlomat(); },
                                             [&] { return std::vector<std::string>{markNames[nextMark++]}; }});
  platform.setSink(nullptr);
  for (const Line& line : transcript)
    if (line.text.rfind("error", 0) == 0 || line.text.rfind("alert", 0) == 0) {
      fprintf(stderr, "practice_bench: %s\n", line.text.c_str());
      return 1;
    }

  // The history must have been read, or the figures say nothing.
  auto progressLine = std::find_if(transcript.begin(), transcript.end(),
                                   [](const Line& l) { return l.text.rfind("text 1171", 0) == 0; });
  if (progressLine == transcript.end() || progressLine->text.find("Learned: 0 ") != std::string::npos) {
    fprintf(stderr, "practice_bench: the history was not read\n");
    return 1;
  }
  printf("practice: %zu names in the library, %zu of them with %d answers each of history, %d rounds\n", kNames,
         kHistoryNames, kAnswersPerName, rounds);
  printf("the dialog's first progress line: %s\n\n", progressLine->text.substr(10).c_str());
  printf("%-46s %5s %9s %9s %12s\n", "", "runs", "median ms", "90th ms", "limit ms");
  const std::vector<double> opened = timings(transcript, "open", "dialog 132 open");
  if (opened.size() < 2) return 1;
  row("Practice opened to shown, the progress read", {opened[0]}, "50");
  row("Practice opened again to shown", {opened.begin() + 1, opened.end()}, "50");
  row("  peer: Options opened to shown", timings(transcript, "options", "dialog 128 open"), "");
  row("Listen: a pick to its result shown", timings(transcript, "pick", "text 1177"), "20");
  row("Listen: Next to the next name played", timings(transcript, "next", "play "), "20 + decode");
  row("  peer: Say in the main dialog (decode, play)", timings(transcript, "say", "play "), "");
  row("Say: a grade to the next name shown", timings(transcript, "grade", "text 1172"), "20");
  fs::current_path(folder.parent_path());
  fs::remove_all(folder);
  return status == 1 ? 0 : 1;
}

}  // namespace

}  // namespace parlomat

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: practice_bench NOMENCLATURE.tsv [FOLDER] [ROUNDS]\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argc > 2 ? argv[2] : "practice-bench");
  const int rounds = argc > 3 ? std::max(atoi(argv[3]), 1) : 20;
  return parlomat::run(std::filesystem::absolute(argv[1]).c_str(), folder, rounds);
}
