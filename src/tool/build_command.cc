#include "tool/build_command.h"

#include <cstdio>
#include <set>
#include <vector>

#include "logic/files/file_system.h"
#include "logic/names/names_file.h"
#include "tool/build_plan.h"
#include "tool/gazetteer.h"
#include "tool/language_readings.h"
#include "tool/name_list.h"
#include "tool/names_table.h"
#include "tool/phonemes_command.h"
#include "tool/progress_bar.h"
#include "tool/pronunciation_guide.h"
#include "tool/printable_text.h"
#include "tool/pronunciations.h"
#include "tool/recording_maker.h"
#include "tool/speech.h"
#include "tool/time_stretch.h"
#include "tool/tool_files.h"
#include "tool/worker_pool.h"
#include "tool/working_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

struct Tally {
  size_t made = 0;
  size_t failed = 0;
};

void complain(const std::string& message) { fprintf(stderr, "parlomat-tool: %s\n", printableText(message).c_str()); }

bool makeFolder(const fs::path& folder) {
  if (Status made = makeFolders(folder, FolderAccess::Shared); !made.ok()) {
    complain(made.toString());
    return false;
  }
  removeStalePartials(systemFileSystem(), folder);
  return true;
}

// The tables the names are spoken with, shipped or asked for, with the
// namesakes' languages and the words their voices read (the names' only,
// not the welcome's): a table that cannot be read whole stops the build,
// as in every command.
bool pronunciationTable(const BuildOptions& options, const std::vector<std::string>& names,
                        PronunciationTable& table) {
  std::string error;
  table.latinRules = true;
  if (loadPronunciationTables(pronunciationPaths(options.pronunciations), table, error) &&
      prepareReadings(table, options.voice, names, error)) {
    return true;
  }
  complain(error);
  return false;
}

// How each of `items` is said, worked out in worker processes as the
// recordings are: the respelling and IPA, empty where this build cannot
// speak.
bool sayingsOf(const BuildOptions& options, const PronunciationTable& table, const std::vector<BuildItem>& items,
               std::vector<Saying>& sayings) {
  sayings.assign(items.size(), Saying());
  if (!speechAvailable().ok()) return true;
  bool sound = true;
  WorkerJobs jobs;
  jobs.count = items.size();
  jobs.workers = options.workers;
  jobs.setUp = [&] { return startSpeech(options.voice); };
  jobs.work = [&](size_t i, std::string& output) {
    Saying saying;
    std::string error;
    if (!sayingOf(table, items[i].name, saying, error)) return Status(Status::BadInput, error);
    output = saying.respelt + '\n' + saying.ipa;
    return Status();
  };
  jobs.finished = [&](size_t i, const Status& status, const std::string& output) {
    if (!status.ok()) {
      if (sound) complain("\"" + items[i].name + "\": " + status.toString());
      sound = false;
      return;
    }
    size_t split = output.find('\n');
    sayings[i].respelt = output.substr(0, split);
    sayings[i].ipa = split == std::string::npos ? std::string() : output.substr(split + 1);
  };
  if (Status ran = runInWorkers(jobs); !ran.ok()) {
    complain(ran.toString());
    return false;
  }
  return sound;
}

// Every name recorded with its respelling and IPA, on one page beside the
// library.
bool writeGuide(const BuildOptions& options, const std::vector<BuildItem>& planned,
                const std::vector<Saying>& sayings) {
  std::vector<GuideEntry> entries;
  for (size_t i = 0; i < planned.size(); ++i) {
    if (pathExists(planned[i].target)) entries.push_back({planned[i].name, sayings[i].respelt, sayings[i].ipa});
  }
  fs::path path = options.folder / kGuideFileName;
  if (Status written = writeFileAtomically(path, guidePage(entries)); !written.ok()) {
    complain(written.toString());
    return false;
  }
  fprintf(stderr, "%s: pronunciation guide of %zu names\n", utf8Of(path).c_str(), entries.size());
  return true;
}

// The gazetteer that places the names; without it the names file has no
// positions, which is worth a warning, not a failed build.
Gazetteer gazetteer() {
  Gazetteer places;
  if (Status loaded = loadGazetteer(defaultGazetteerPath(), places); !loaded.ok()) {
    complain("warning: " + loaded.toString() + "; the names file gives no positions");
  }
  for (const std::string& skipped : places.skipped) complain("warning: " + skipped + ": left out");
  return places;
}

// Names.tsv beside Audio: a row for each recording of `planned` that Audio
// holds now, and the rows of an earlier file for recordings this build did
// not plan.
bool writeNamesFile(const fs::path& dir, const std::vector<BuildItem>& planned, const std::vector<Saying>& sayings) {
  const fs::path audio = recordingFolder(dir, 0);
  const fs::path path = dir / kNamesFileName;
  Gazetteer places = gazetteer();
  std::set<std::string> remade;
  std::vector<std::string> lines;
  for (size_t i = 0; i < planned.size(); ++i) {
    const BuildItem& item = planned[i];
    std::string recording = utf8Of(item.target.filename());
    remade.insert(recording);
    if (!pathExists(item.target)) continue;
    NameEntry entry{item.name, recording, {}, sayings[i].respelt, sayings[i].ipa, {}};
    auto place = places.entries.find(item.name);
    if (place != places.entries.end()) entry.place = place->second;
    entry.type = featureTypeOf(item.name, entry.place ? &*entry.place : nullptr);
    lines.push_back(namesFileLine(entry));
  }
  std::string earlier;
  if (pathExists(path) && readWholeFile(path, earlier).ok()) {
    for (std::string& line : keptNamesFileLines(earlier, remade, audio)) lines.push_back(std::move(line));
  }
  if (Status written = writeFileAtomically(path, namesFileText(std::move(lines))); !written.ok()) {
    complain(written.toString());
    return false;
  }
  return true;
}

void noteFinished(ProgressBar& bar, Tally& tally, const BuildItem& item, const Status& status) {
  if (status.ok()) {
    ++tally.made;
  } else {
    ++tally.failed;
    noteAboveProgress(bar, printableText("parlomat-tool: \"" + item.name + "\"" +
                                         (item.pace == Pace::Slow ? " (slow)" : "") + ": " + status.toString()));
  }
  advanceProgress(bar, item.name);
}

// Speaks every item in worker processes, each with its own espeak-ng.
void speakAll(const std::vector<BuildItem>& items, const BuildOptions& options,
              const PronunciationTable& table, Tally& tally) {
  ProgressBar bar = startProgress(items.size());
  WorkerJobs jobs;
  jobs.count = items.size();
  jobs.workers = options.workers;
  jobs.setUp = [&] { return startSpeech(options.voice); };
  jobs.work = [&](size_t i, std::string&) {
    return makeSpokenRecording(table, items[i].name, items[i].pace, items[i].target);
  };
  jobs.finished = [&](size_t i, const Status& status, const std::string&) { noteFinished(bar, tally, items[i], status); };
  if (Status ran = runInWorkers(jobs); !ran.ok()) {
    complain(ran.toString());
    tally.failed += items.size();
  }
  finishProgress(bar);
}

void encipherAll(const std::vector<BuildItem>& items, Tally& tally) {
  ProgressBar bar = startProgress(items.size());
  for (const BuildItem& item : items) {
    noteFinished(bar, tally, item, makeRecordingFromWave(item.source, item.pace, item.target));
  }
  finishProgress(bar);
}

bool optionsMakeSense(const BuildOptions& options) {
  if (options.folder.empty()) complain("build: no folder given");
  if (!options.namesFile.empty() && !options.waveFolder.empty()) {
    complain("build: --names and --from-wav do not go together");
  } else if (options.namesFile.empty() && options.waveFolder.empty() && options.welcome.empty()) {
    complain("build: nothing to make: give --names, --from-wav or --welcome");
  } else if (options.guide && options.namesFile.empty()) {
    complain("build: --guide lists the names of --names");
  } else if (options.alt < 0) {
    complain("build: --alt takes a folder number of 1 or more");
  } else {
    return !options.folder.empty();
  }
  return false;
}

// The items the names file or the WAVE folder lists, planned into `folder`.
bool planItems(const BuildOptions& options, const fs::path& folder, BuildPlan& plan) {
  std::vector<BuildItem> items;
  if (!options.namesFile.empty()) {
    std::vector<std::string> names;
    if (Status read = readNameList(options.namesFile, names); !read.ok()) {
      complain(read.toString());
      return false;
    }
    items = spokenItems(names);
  } else if (!options.waveFolder.empty()) {
    if (Status listed = waveItems(options.waveFolder, items); !listed.ok()) {
      complain(listed.toString());
      return false;
    }
  }
  plan = planRecordings(std::move(items), folder);
  for (const std::string& message : plan.refused) complain("refused " + message);
  return true;
}

// The slow recordings of the main folder's names; where this build cannot
// stretch WAVE files, none, said once.
BuildPlan slowRecordings(const BuildOptions& options, const BuildPlan& plan) {
  if (options.alt != 0) return {};
  if (!options.waveFolder.empty()) {
    if (Status stretch = timeStretchAvailable(); !stretch.ok()) {
      if (!plan.accepted.empty()) complain("warning: " + stretch.toString());
      return {};
    }
  }
  return slowPlan(plan, slowRecordingFolder(options.folder));
}

}  // namespace

int runBuild(const BuildOptions& options) {
  if (!optionsMakeSense(options)) return 2;
  // Names, a welcome or a guide are spoken: refused before anything is made
  // where this build cannot speak.
  if (!options.namesFile.empty() || !options.welcome.empty() || options.guide) {
    if (Status speech = speechAvailable(); !speech.ok()) {
      complain("build: " + speech.toString());
      return 1;
    }
  }
  fs::path folder = recordingFolder(options.folder, options.alt);
  fs::path welcome = welcomeRecordingPath(options.folder);
  BuildPlan plan;
  if (!planItems(options, folder, plan)) return 1;
  BuildPlan slow = slowRecordings(options, plan);
  if (!makeFolder(recordingFolder(options.folder, 0)) || !makeFolder(folder)) return 1;
  if (!slow.todo.empty() && !makeFolder(slowRecordingFolder(options.folder))) return 1;
  if (!options.welcome.empty() && !makeFolder(welcome.parent_path())) return 1;

  std::vector<BuildItem> made = plan.todo;
  made.insert(made.end(), slow.todo.begin(), slow.todo.end());
  std::vector<BuildItem> spoken = options.waveFolder.empty() ? made : std::vector<BuildItem>();
  size_t keptWelcome = 0;
  if (!options.welcome.empty()) {
    if (pathExists(welcome)) {
      keptWelcome = 1;
    } else {
      spoken.push_back({options.welcome, {}, welcome});
    }
  }

  // Every name recorded, made now or kept, gets its row in the names file,
  // with its saying where this build can speak.
  const std::vector<BuildItem>& planned = plan.accepted;
  const bool namesFile = options.alt == 0 && !planned.empty();
  const bool saysNames = options.guide || (namesFile && speechAvailable().ok());
  Tally tally;
  PronunciationTable table;
  if (!spoken.empty() || saysNames) {
    std::vector<std::string> names;
    for (const BuildItem& item : planned) names.push_back(item.name);
    if (!pronunciationTable(options, names, table)) return 1;
  }
  if (!spoken.empty()) speakAll(spoken, options, table, tally);
  if (!options.waveFolder.empty()) encipherAll(made, tally);

  bool written = true;
  if (options.guide || namesFile) {
    std::vector<Saying> sayings;
    written = sayingsOf(options, table, planned, sayings);
    if (written && namesFile) written = writeNamesFile(options.folder, planned, sayings);
    if (written && options.guide) written = writeGuide(options, planned, sayings);
  }

  fprintf(stderr, "%s: %zu recordings made, %zu kept, %zu failed; %zu names refused\n",
          utf8Of(options.folder).c_str(), tally.made, plan.kept + slow.kept + keptWelcome, tally.failed,
          plan.refused.size());
  return tally.failed == 0 && plan.refused.empty() && written ? 0 : 1;
}

}  // namespace parlomat
