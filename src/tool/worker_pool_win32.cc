// On Windows, which has no fork, the items run one after another in this
// process; a library of one instance per process still gets only one.
#include "tool/worker_pool.h"

namespace parlomat {

bool runInWorkers(const WorkerJobs& jobs, std::string&) {
  std::string setUpError = jobs.setUp ? jobs.setUp() : std::string();
  for (size_t item = 0; item < jobs.count; ++item) {
    jobs.finished(item, setUpError.empty() ? jobs.work(item) : setUpError);
  }
  return true;
}

}  // namespace parlomat
