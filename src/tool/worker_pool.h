// Work spread over forked processes, for libraries that allow one instance
// per process (espeak-ng). Each worker reports every finished item to the
// parent through a pipe, so the parent can show progress as it goes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "logic/base/status.h"

namespace parlomat {

struct WorkerJobs {
  size_t count = 0;  // items 0 .. count - 1
  int workers = 2;   // item i goes to worker i % workers
  // Run once in each worker before its first item; a failure fails the
  // worker's items.
  std::function<Status()> setUp;
  // Does item i in a worker; what it leaves in `output` (any bytes) comes
  // to `finished`.
  std::function<Status(size_t, std::string& output)> work;
  // Told in the parent, once per item, as each one finishes or fails.
  std::function<void(size_t, const Status&, const std::string& output)> finished;
};

// Runs every item and tells `finished` about each: an item a worker never
// reached (set-up failed, the worker died) is told as failed. Fails when no
// worker could be started.
Status runInWorkers(const WorkerJobs& jobs);

}  // namespace parlomat
