/*
 * Tests the forked worker pool through run, which installs a finished callback recording how often
 * each item was told and with what status and output. Every test expects each item to be told
 * exactly once. The cases cover output of any bytes, a failed set-up, a worker dying mid-run, and
 * item counts below the worker count or zero.
 */
#include "tool/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "temp_folder.h"

namespace parlomat {

namespace {

struct Outcome {
  std::vector<int> told;  // times each item was told
  std::vector<Status> statuses;
  std::vector<std::string> outputs;
};

// jobs is taken by value, so the callback set here stays out of the caller's copy.
Outcome run(WorkerJobs jobs) {
  Outcome outcome;
  outcome.told.assign(jobs.count, 0);
  outcome.statuses.assign(jobs.count, Status());
  outcome.outputs.assign(jobs.count, "");
  // finished runs in the parent, so updates to outcome are visible here after the run.
  jobs.finished = [&](size_t i, const Status& status, const std::string& output) {
    ++outcome.told[i];
    outcome.statuses[i] = status;
    outcome.outputs[i] = output;
  };
  EXPECT_EQ(runInWorkers(jobs), Status::Ok);
  return outcome;
}

TEST(WorkerPool, EveryItemIsDoneOnceInAWorkerProcess) {
  TempFolder temp;
  WorkerJobs jobs;
  jobs.count = 9;
  jobs.workers = 2;
  jobs.work = [](size_t i, std::string& output) {
    // The file names pair the item with the process that did it, so the processes are counted
    // afterwards.
    writeFileBytes(std::to_string(i) + "." + std::to_string(getpid()), "");
    // Output of any bytes and length, a report's own line end included.
    output = std::string(i * 3000, char('a' + i)) + "\n" + std::string(1, '\0') + std::to_string(i);
    // A newline inside the message checks that its length, not a line end, bounds it.
    return i == 4 ? Status(Status::WriteFailed, "four\nfailed") : Status();
  };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(9, 1));
  EXPECT_EQ(outcome.statuses[4], Status::WriteFailed) << "the code comes across";
  EXPECT_EQ(outcome.statuses[4].message(), "four\nfailed");
  for (size_t i : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_TRUE(outcome.statuses[i].ok()) << i;
  for (size_t i = 0; i < 9; ++i) {
    // Item 8's output is over 24000 bytes, more than one 4096-byte read, so its report is put
    // together across reads.
    EXPECT_EQ(outcome.outputs[i], std::string(i * 3000, char('a' + i)) + "\n" + std::string(1, '\0') + std::to_string(i));
  }
  std::set<std::string> pids;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    pids.insert(name.substr(name.find('.') + 1));
    ++files;
  }
  EXPECT_EQ(files, 9u);
  // Exactly two process ids, neither the test's own, show that the work ran in two children.
  EXPECT_EQ(pids.size(), 2u);
  EXPECT_EQ(pids.count(std::to_string(getpid())), 0u);
}

TEST(WorkerPool, AFailedSetUpFailsThatWorkersItems) {
  WorkerJobs jobs;
  jobs.count = 5;
  jobs.workers = 2;
  // Both workers fail set-up, so all five items carry its message.
  jobs.setUp = [] { return Status(Status::NotFound, "no voice"); };
  jobs.work = [](size_t, std::string&) { return Status(); };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(5, 1));
  for (const Status& status : outcome.statuses) EXPECT_EQ(status.message(), "no voice");
}

TEST(WorkerPool, ItemsOfAWorkerThatDiedAreToldAsFailed) {
  WorkerJobs jobs;
  jobs.count = 6;
  jobs.workers = 2;
  jobs.work = [](size_t i, std::string&) {
    // Worker 1 owns items 1, 3 and 5. Item 1 is reported before the exit, so only 3 and 5 are told
    // as failed by the parent.
    if (i == 3) _exit(9);  // worker 1 dies at its second item
    return Status();
  };
  Outcome outcome = run(jobs);
  EXPECT_EQ(outcome.told, std::vector<int>(6, 1));
  for (size_t i : {0, 1, 2, 4}) EXPECT_TRUE(outcome.statuses[i].ok()) << i;
  for (size_t i : {3, 5}) EXPECT_FALSE(outcome.statuses[i].ok()) << i;
}

TEST(WorkerPool, FewerItemsThanWorkersAndNoItemsAtAll) {
  WorkerJobs jobs;
  jobs.count = 1;
  jobs.workers = 4;
  jobs.work = [](size_t, std::string&) { return Status(); };
  // The worker count is clamped to one for the single item.
  EXPECT_EQ(run(jobs).told, std::vector<int>(1, 1));
  jobs.count = 0;
  // With no items, runInWorkers returns before forking.
  EXPECT_TRUE(run(jobs).told.empty());
}

}  // namespace

}  // namespace parlomat
