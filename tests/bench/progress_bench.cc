// Benchmark (not a test): the practice progress of a library with 1,000
// names of history, in a folder on the disk the user's data would be on.
// Prints, side by side with the floor and the limit, the time to record an
// answer durably (added to the file's end) against the floor of adding the
// same line to a file and syncing it, and the whole file written durably
// for comparison; then reading the progress back and working out the
// counts and the next name over the 1,999 names of the demo's size.
//   progress_bench [FOLDER] [ANSWERS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "logic/practice/practice_queue.h"
#include "logic/practice/progress.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

using Clock = BenchClock;

constexpr int64_t kStart = 1669725000;
constexpr int kHistoryNames = 1000;
constexpr int kSetNames = 1999;
constexpr int kAnswersPerName = 5;

std::string nameOf(int i) {
  char name[32];
  snprintf(name, sizeof name, "Crater %04d", i);
  return name;
}

void row(const char* what, const std::vector<double>& times, const char* limit) {
  printf("%-44s %9.3f %9.3f %9s\n", what, percentile(times, 0.5), percentile(times, 0.9), limit);
}

int run(const fs::path& folder, int answers) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  FileSystem& files = systemFileSystem();
  const fs::path library = fs::absolute(folder / "library");

  // The history: 1,000 names, each answered on 5 days over the last weeks.
  Progress progress;
  if (!ok(loadProgress(files, library, 1, SchedulerSettings{}, progress))) return 1;
  std::string history = encodeProgressHeader(progress.header);
  for (int day = 0; day < kAnswersPerName; ++day)
    for (int i = 0; i < kHistoryNames; ++i) {
      std::string line;
      encodeAnswer(sayAnswer(nameOf(i), Grade(1 + (i + day) % 4), kStart + day * 4 * kSecondsPerDay + i), line);
      history += line;
    }
  if (!ok(files.makeFolders(progress.file.parent_path(), FolderAccess::OwnerOnly)) ||
      !ok(files.writeFileDurably(progress.file, history)) ||
      !ok(loadProgress(files, library, 1, SchedulerSettings{}, progress)))
    return 1;
  const int64_t now = kStart + 30 * kSecondsPerDay;

  // Answers recorded one after another, each interleaved with the floor:
  // the same line added to a file beside it and synced.
  const fs::path floorFile = folder / "floor.txt";
  std::vector<double> recorded, floor;
  if (!ok(files.writeFileDurably(floorFile, ""))) return 1;
  for (int i = 0; i < answers; ++i) {
    Answer answer = sayAnswer(nameOf(i % kHistoryNames), Grade::Good, now + i);
    std::string line;
    encodeAnswer(answer, line);
    Clock::time_point start = Clock::now();
    if (!ok(files.appendFileDurably(floorFile, line))) return 1;
    floor.push_back(millisSince(start));
    start = Clock::now();
    if (!ok(recordAnswer(files, progress, answer))) return 1;
    recorded.push_back(millisSince(start));
  }

  std::vector<double> whole;
  std::string text;
  text = encodeProgressHeader(progress.header);
  for (const Answer& answer : progress.answers) {
    std::string line;
    encodeAnswer(answer, line);
    text += line;
  }
  for (int i = 0; i < std::max(5, answers / 10); ++i) {
    Clock::time_point start = Clock::now();
    if (!ok(files.writeFileDurably(folder / "whole.txt", text))) return 1;
    whole.push_back(millisSince(start));
  }

  std::vector<std::string> set;
  for (int i = 0; i < kSetNames; ++i) set.push_back(nameOf(i));
  std::vector<double> read, queue;
  for (int i = 0; i < 15; ++i) {
    Progress again;
    Clock::time_point start = Clock::now();
    if (!ok(loadProgress(files, library, 1, SchedulerSettings{}, again))) return 1;
    read.push_back(millisSince(start));
    start = Clock::now();
    PracticeCounts counts = countPractice(again, set, QueueSettings{}, {now, 0});
    std::optional<std::string> next = nextName(again, set, QueueSettings{}, {now, 0});
    queue.push_back(millisSince(start));
    if (counts.unseen != kSetNames - kHistoryNames || !next) return 1;
  }

  printf("practice progress: %d names of history (%zu answers, %zu KB), %d names in the set\n", kHistoryNames,
         progress.answers.size(), text.size() / 1000, kSetNames);
  printf("in %s, %d answers recorded, each beside its floor\n\n", folder.c_str(), answers);
  printf("%-44s %9s %9s %9s\n", "", "median ms", "90th ms", "limit ms");
  row("an answer recorded (added, synced)", recorded, "5");
  row("  floor: the same line added and synced", floor, "");
  row("  the whole file written durably instead", whole, "");
  row("the progress read (answers gone through)", read, "");
  row("counts and the next name over the set", queue, "");
  fs::remove_all(folder);
  return 0;
}

}  // namespace

}  // namespace parlomat

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "progress-bench";
  int answers = argc > 2 ? atoi(argv[2]) : 200;
  int status = parlomat::run(std::filesystem::absolute(folder), std::max(answers, 10));
  if (status != 0) fprintf(stderr, "progress_bench: a step failed\n");
  return status;
}
