#include "tool/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "temp_folder.h"

namespace parlomat {

namespace {

struct Outcome {
  std::vector<int> told;  // times each item was told
  std::vector<std::string> errors;
};

Outcome run(WorkerJobs jobs) {
  Outcome outcome;
  outcome.told.assign(jobs.count, 0);
  outcome.errors.assign(jobs.count, "");
  jobs.finished = [&](size_t i, const std::string& error) {
    ++outcome.told[i];
    outcome.errors[i] = error;
  };
  std::string error;
  EXPECT_TRUE(runInWorkers(jobs, error)) << error;
  return outcome;
}

TEST(WorkerPool, EveryItemIsDoneOnceInAWorkerProcess) {
  TempFolder temp;
  WorkerJobs jobs;
  jobs.count = 9;
  jobs.workers = 2;
  jobs.work = [](size_t i) {
    writeFileBytes(std::to_string(i) + "." + std::to_string(getpid()), "");
    return i == 4 ? std::string("four\nfailed") : std::string();
  };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(9, 1));
  EXPECT_EQ(outcome.errors[4], "four failed");
  std::set<std::string> pids;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    pids.insert(name.substr(name.find('.') + 1));
    ++files;
  }
  EXPECT_EQ(files, 9u);
  EXPECT_EQ(pids.size(), 2u);
  EXPECT_EQ(pids.count(std::to_string(getpid())), 0u);
}

TEST(WorkerPool, AFailedSetUpFailsThatWorkersItems) {
  WorkerJobs jobs;
  jobs.count = 5;
  jobs.workers = 2;
  jobs.setUp = [] { return std::string("no voice"); };
  jobs.work = [](size_t) { return std::string(); };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(5, 1));
  EXPECT_EQ(outcome.errors, std::vector<std::string>(5, "no voice"));
}

TEST(WorkerPool, ItemsOfAWorkerThatDiedAreToldAsFailed) {
  WorkerJobs jobs;
  jobs.count = 6;
  jobs.workers = 2;
  jobs.work = [](size_t i) {
    if (i == 3) _exit(9);  // worker 1 dies at its second item
    return std::string();
  };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(6, 1));
  for (size_t i : {0, 1, 2, 4}) EXPECT_EQ(outcome.errors[i], "") << i;
  for (size_t i : {3, 5}) EXPECT_NE(outcome.errors[i], "") << i;
}

TEST(WorkerPool, FewerItemsThanWorkersAndNoItemsAtAll) {
  WorkerJobs jobs;
  jobs.count = 1;
  jobs.workers = 4;
  jobs.work = [](size_t) { return std::string(); };
  EXPECT_EQ(run(jobs).told, std::vector<int>(1, 1));
  jobs.count = 0;
  EXPECT_TRUE(run(jobs).told.empty());
}

}  // namespace

}  // namespace parlomat
