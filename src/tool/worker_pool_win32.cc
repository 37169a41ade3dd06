// On Windows, which has no fork, the items run one after another in this
// process; a library of one instance per process still gets only one.
#include "tool/worker_pool.h"

namespace parlomat {

Status runInWorkers(const WorkerJobs& jobs) {
  Status setUp = jobs.setUp ? jobs.setUp() : Status();
  for (size_t item = 0; item < jobs.count; ++item) {
    std::string output;
    Status status = setUp.ok() ? jobs.work(item, output) : setUp;
    jobs.finished(item, status, output);
  }
  return {};
}

}  // namespace parlomat
