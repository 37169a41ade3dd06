/*
 * Runs numbered items in forked child processes and collects each item's status and output in the
 * parent. runInWorkers forks up to `workers` children, each with its own pipe. A child runs setUp
 * once, then its share of the items, writing one length-prefixed report per item. The parent polls
 * every open read end, adds the bytes to that worker's pending buffer and parses whole reports as
 * they arrive. Once all pipes are closed it reaps the children and tells each unreported item as
 * failed.
 */
#include "tool/worker_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace parlomat {

namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;          // read end of its report pipe; -1 when closed
  std::string pending;  // report bytes not yet taken
};

// One report: "INDEX CODE MESSAGE-BYTES OUTPUT-BYTES\n", the message, the
// output.
std::string report(size_t item, const Status& status, const std::string& output) {
  // The header carries both lengths, so the message and the output may hold any bytes, newlines
  // included. Only the header ends at the first newline.
  return std::to_string(item) + " " + std::to_string(int(status.code())) + " " +
         std::to_string(status.message().size()) + " " + std::to_string(output.size()) + "\n" +
         status.message() + output;
}

void writeReport(int fd, const std::string& line) {
  const char* at = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t written = write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    // _exit ends the child without running the parent's atexit handlers or flushing stdio buffers
    // it inherited.
    if (written <= 0) _exit(3);  // the parent is gone
    at += written;
    left -= size_t(written);
  }
}

// Worker 1 of 3 does items 1, 4, 7 and so on. A failed set-up becomes the status of each of its
// items, so the parent still hears of every one.
[[noreturn]] void workerMain(const WorkerJobs& jobs, int index, int fd) {
  Status setUp = jobs.setUp ? jobs.setUp() : Status();
  for (size_t item = size_t(index); item < jobs.count; item += size_t(jobs.workers)) {
    std::string output;
    Status status = setUp.ok() ? jobs.work(item, output) : setUp;
    writeReport(fd, report(item, status, output));
  }
  close(fd);
  // _exit, not return, so the child never runs on in the parent's code after fork.
  _exit(0);
}

// Hands every whole report of `worker`'s pending bytes to `finished`.
void takeReports(Worker& worker, const WorkerJobs& jobs, std::vector<bool>& told) {
  size_t end;
  // Each pass parses one header up to its newline. If the message and output it announces have not
  // all arrived, the buffer is kept for the next read.
  while ((end = worker.pending.find('\n')) != std::string::npos) {
    unsigned long long fields[4] = {};
    const char* at = worker.pending.c_str();
    for (unsigned long long& field : fields) {
      char* next = nullptr;
      // strtoull skips the single spaces before each number as it reads the four fields in turn.
      field = strtoull(at, &next, 10);
      at = next;
    }
    const size_t message = size_t(fields[2]);
    const size_t output = size_t(fields[3]);
    // For the header "3 0 2 5\n", end is 7, so 7 + 1 + 2 + 5 = 15 bytes must be buffered.
    if (worker.pending.size() < end + 1 + message + output) return;  // the rest is on its way
    const size_t item = size_t(fields[0]);
    // A code past the last known one is taken as ReadFailed rather than cast to an unknown
    // enumerator.
    const auto code = fields[1] > Status::NotSupported ? Status::ReadFailed : Status::Code(fields[1]);
    // A report for an index out of range or already told is dropped, but its bytes are still
    // erased below.
    if (item < jobs.count && !told[item]) {
      told[item] = true;
      jobs.finished(item, Status(code, worker.pending.substr(end + 1, message)),
                    worker.pending.substr(end + 1 + message, output));
    }
    worker.pending.erase(0, end + 1 + message + output);
  }
}

void readReports(std::vector<Worker>& workers, const WorkerJobs& jobs, std::vector<bool>& told) {
  std::vector<pollfd> watched;
  std::vector<Worker*> owners;
  for (;;) {
    watched.clear();
    owners.clear();
    for (Worker& worker : workers) {
      if (worker.fd < 0) continue;
      watched.push_back({worker.fd, POLLIN, 0});
      owners.push_back(&worker);
    }
    // The loop ends only once every pipe has reached end of file or been closed.
    if (watched.empty()) return;
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Closed pipes end the workers (a write fails), so none waits forever.
      for (Worker& worker : workers) {
        if (worker.fd >= 0) close(worker.fd);
        worker.fd = -1;
      }
      return;
    }
    for (size_t i = 0; i < watched.size(); ++i) {
      // A hung-up pipe also sets revents, and its read then returns 0.
      if (watched[i].revents == 0) continue;
      Worker& worker = *owners[i];
      char buffer[4096];
      ssize_t got = read(worker.fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // End of file means the child closed its write end, by finishing or by dying.
      if (got <= 0) {
        close(worker.fd);
        worker.fd = -1;
        continue;
      }
      worker.pending.append(buffer, size_t(got));
      takeReports(worker, jobs, told);
    }
  }
}

}  // namespace

Status runInWorkers(const WorkerJobs& jobs) {
  if (jobs.count == 0) return {};
  // The worker count is clamped to the range 1..count, so 4 workers for 1 item start only one.
  int count = jobs.workers < 1 ? 1 : jobs.workers;
  if (size_t(count) > jobs.count) count = int(jobs.count);
  WorkerJobs shared = jobs;
  shared.workers = count;

  std::vector<Worker> workers(static_cast<size_t>(count));
  fflush(nullptr);  // a child must not write out the parent's buffered output
  for (int i = 0; i < count; ++i) {
    int ends[2];
    if (pipe(ends) != 0) break;
    pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      // The child closes the parent's read ends of earlier pipes. Without this, a pipe the parent
      // closes would still have a reader, and that worker's write would not fail.
      for (int j = 0; j < i; ++j) close(workers[size_t(j)].fd);
      workerMain(shared, i, ends[1]);
    }
    // The parent drops the write end at once, so it sees end of file when the child exits, and
    // later children do not inherit it.
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      break;
    }
    workers[size_t(i)].pid = pid;
    workers[size_t(i)].fd = ends[0];
  }
  // The run fails only when the first worker cannot start. Items of any later worker that failed
  // to start are told as failed below.
  if (workers[0].pid < 0) return systemError(Status::NotSupported, "cannot start a worker process", errno);

  std::vector<bool> told(jobs.count, false);
  readReports(workers, shared, told);
  for (const Worker& worker : workers) {
    if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
  }
  // These are items whose worker died or never started.
  for (size_t item = 0; item < jobs.count; ++item) {
    if (!told[item]) jobs.finished(item, Status(Status::WriteFailed, "its worker process ended before it"), {});
  }
  return {};
}

}  // namespace parlomat
