// Work spread over forked processes, for libraries that allow one instance
// per process (espeak-ng). Each worker reports every finished item to the
// parent through a pipe, so the parent can show progress as it goes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace parlomat {

struct WorkerJobs {
  size_t count = 0;  // items 0 .. count - 1
  int workers = 2;   // item i goes to worker i % workers
  // Run once in each worker before its first item; an error ends the worker.
  std::function<std::string()> setUp;
  // Does item i in a worker; returns an error, or empty when done.
  std::function<std::string(size_t)> work;
  // Told in the parent, once per item, as each one finishes or fails.
  std::function<void(size_t, const std::string&)> finished;
};

// Runs every item and tells `finished` about each: an item a worker never
// reached (set-up failed, the worker died) is told with an error. False with
// `error` set when no worker could be started.
bool runInWorkers(const WorkerJobs& jobs, std::string& error);

}  // namespace parlomat
