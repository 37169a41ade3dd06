#include "tool/build_command.h"

#include <cstdio>
#include <vector>

#include "logic/toolbox/file_system.h"
#include "tool/build_plan.h"
#include "tool/language_readings.h"
#include "tool/name_list.h"
#include "tool/phonemes_command.h"
#include "tool/progress_bar.h"
#include "tool/pronunciation_guide.h"
#include "tool/printable_text.h"
#include "tool/pronunciations.h"
#include "tool/recording_maker.h"
#include "tool/speech.h"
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
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) complain(folder.string() + ": cannot be made (" + ec.message() + ")");
  if (!ec) removeStalePartials(folder);
  return !ec;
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

// Every name that has its recording, with its respelling and IPA, on one
// page beside the library.
bool writeGuide(const BuildOptions& options, const PronunciationTable& table,
                const std::vector<std::string>& names) {
  std::string error;
  std::vector<std::string> built = namesRecordedIn(recordingFolder(options.folder, options.alt), names);
  std::vector<Saying> sayings;
  if (!startSpeech(options.voice, error) || !sayingsOf(table, built, sayings, error)) {
    complain(error);
    return false;
  }
  std::vector<GuideEntry> entries;
  for (size_t i = 0; i < built.size(); ++i) entries.push_back({built[i], sayings[i].respelt, sayings[i].ipa});
  fs::path path = options.folder / kGuideFileName;
  if (!writeFileAtomically(path, guidePage(entries), error)) {
    complain(error);
    return false;
  }
  fprintf(stderr, "%s: pronunciation guide of %zu names\n", utf8Of(path).c_str(), entries.size());
  return true;
}

void noteFinished(ProgressBar& bar, Tally& tally, const BuildItem& item, const std::string& error) {
  if (error.empty()) {
    ++tally.made;
  } else {
    ++tally.failed;
    noteAboveProgress(bar, printableText("parlomat-tool: \"" + item.name + "\": " + error));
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
  jobs.setUp = [&] {
    std::string error;
    startSpeech(options.voice, error);
    return error;
  };
  jobs.work = [&](size_t i) { return makeSpokenRecording(table, items[i].name, items[i].target); };
  jobs.finished = [&](size_t i, const std::string& error) {
    noteFinished(bar, tally, items[i], error);
  };
  std::string error;
  if (!runInWorkers(jobs, error)) {
    complain(error);
    tally.failed += items.size();
  }
  finishProgress(bar);
}

void encipherAll(const std::vector<BuildItem>& items, Tally& tally) {
  ProgressBar bar = startProgress(items.size());
  for (const BuildItem& item : items) {
    noteFinished(bar, tally, item, makeRecordingFromWave(item.source, item.target));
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
bool planItems(const BuildOptions& options, const fs::path& folder, BuildPlan& plan,
               std::vector<std::string>& names) {
  std::vector<BuildItem> items;
  std::string error;
  if (!options.namesFile.empty()) {
    if (!readNameList(options.namesFile, names, error)) {
      complain(error);
      return false;
    }
    items = spokenItems(names);
  } else if (!options.waveFolder.empty() && !waveItems(options.waveFolder, items, error)) {
    complain(error);
    return false;
  }
  plan = planRecordings(std::move(items), folder);
  for (const std::string& message : plan.refused) complain("refused " + message);
  return true;
}

}  // namespace

int runBuild(const BuildOptions& options) {
  if (!optionsMakeSense(options)) return 2;
  // Names, a welcome or a guide are spoken: refused before anything is made
  // where this build cannot speak.
  std::string why;
  if ((!options.namesFile.empty() || !options.welcome.empty() || options.guide) && !speechAvailable(why)) {
    complain("build: " + why);
    return 1;
  }
  fs::path folder = recordingFolder(options.folder, options.alt);
  fs::path welcome = welcomeRecordingPath(options.folder);
  BuildPlan plan;
  std::vector<std::string> names;
  if (!planItems(options, folder, plan, names)) return 1;
  if (!makeFolder(recordingFolder(options.folder, 0)) || !makeFolder(folder)) return 1;
  if (!options.welcome.empty() && !makeFolder(welcome.parent_path())) return 1;
  std::vector<BuildItem> spoken = options.waveFolder.empty() ? plan.todo : std::vector<BuildItem>();
  size_t keptWelcome = 0;
  std::error_code ec;
  if (!options.welcome.empty()) {
    if (fs::exists(welcome, ec)) {
      keptWelcome = 1;
    } else {
      spoken.push_back({options.welcome, {}, welcome});
    }
  }

  Tally tally;
  PronunciationTable table;
  if (!spoken.empty() || options.guide) {
    if (!pronunciationTable(options, names, table)) return 1;
  }
  if (!spoken.empty()) speakAll(spoken, options, table, tally);
  if (!options.waveFolder.empty()) encipherAll(plan.todo, tally);
  bool guideWritten = !options.guide || writeGuide(options, table, names);

  fprintf(stderr, "%s: %zu recordings made, %zu kept, %zu failed; %zu names refused\n",
          utf8Of(options.folder).c_str(), tally.made, plan.kept + keptWelcome, tally.failed,
          plan.refused.size());
  return tally.failed == 0 && plan.refused.empty() && guideWritten ? 0 : 1;
}

}  // namespace parlomat
