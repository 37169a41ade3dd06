// Writers of the progress killed with SIGKILL at any moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>

#include "logic/practice/progress.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kStart = 1669725000;

// Answers one name after another, a second apart, from where the file left
// off, until it is killed.
[[noreturn]] void answerForever(const fs::path& library) {
  Progress progress;
  if (!ok(loadProgress(systemFileSystem(), library, 7, SchedulerSettings{}, progress))) _exit(2);
  int64_t time = progress.answers.empty() ? kStart : progress.answers.back().time + 1;
  for (;; ++time) {
    std::string name = "Name " + std::to_string(time % 50);
    if (!ok(recordAnswer(systemFileSystem(), progress, sayAnswer(name, Grade(1 + time % 4), time)))) _exit(3);
  }
}

// Killed at any moment of a write (the file's first, whole, or an added
// line), a writer loses at most the answer it was writing: the file reads
// without damage, every answer that was saved is there in order, and no
// partial file outlives the next reading.
TEST(ProgressKilled, WritersKilledMidWriteLoseAtMostTheirLastAnswer) {
  TempFolder temp;
  ScopedEnv xdg("XDG_DATA_HOME");
  xdg.set((temp.path() / "data").string());
  const fs::path library = temp.path() / "Library";
  size_t saved = 0;
  for (int round = 0; round < 24; ++round) {
    pid_t child = fork();
    if (child == 0) answerForever(library);
    usleep(useconds_t(300 + round * 1300));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer stopped by itself, status " << status;

    Progress progress;
    ASSERT_EQ(loadProgress(systemFileSystem(), library, 7, SchedulerSettings{}, progress), Status::Ok)
        << "round " << round;
    ASSERT_GE(progress.answers.size(), saved) << "round " << round << ": saved answers were lost";
    for (size_t i = 0; i < progress.answers.size(); ++i)
      ASSERT_EQ(progress.answers[i].time, kStart + int64_t(i)) << "round " << round << ", answer " << i;
    saved = progress.answers.size();
  }
  EXPECT_GT(saved, 0u);
  Progress progress;
  ASSERT_EQ(loadProgress(systemFileSystem(), library, 7, SchedulerSettings{}, progress), Status::Ok);
  EXPECT_EQ(namesIn(temp.path() / "data" / "zeror-parlomat"), std::set<std::string>{progress.file.filename().string()});
}

}  // namespace

}  // namespace parlomat
