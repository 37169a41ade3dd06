// A learner's progress in one library: every answer given there, and what
// the scheduler makes of them, name by name. It is kept in one file per
// library in the user's data folder (FileSystem::userDataFolder), named by a
// hash of the library folder's path, which the file also records, so that
// two libraries never share one. The schedule is worked out again from the
// answers whenever the file is read.
//
// Every answer reaches the disk before recordAnswer returns: the first one
// of a file writes it whole (writeFileDurably), later ones are added to its
// end (appendFileDurably). A writer killed at any moment loses at most the
// answer it was writing, whose unfinished line the next reading leaves out.
// Names that leave the library keep their answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logic/base/status.h"
#include "logic/files/file_system.h"
#include "logic/practice/answer.h"
#include "logic/practice/progress_file.h"
#include "logic/practice/scheduler.h"

namespace parlomat {

struct NameProgress {
  Card card;                      // as the scheduler left it after the last answer
  int64_t firstAnswer = 0;        // when the name was first practised
  std::vector<uint32_t> answers;  // its answers' places in Progress::answers
};

// Looks names up by string_view as well as by string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using NameProgressMap = std::unordered_map<std::string, NameProgress, NameHash, std::equal_to<>>;

struct Progress {
  std::filesystem::path file;  // where it is kept; empty when no folder can be named
  ProgressHeader header;       // the library, and the seed of its draws
  SchedulerSettings scheduler;
  std::vector<Answer> answers;  // all of them, in the order given
  NameProgressMap names;        // the names answered at least once (Windows-1252)
  bool rewrite = true;          // the next write puts down the whole file
  Status unsaved;               // not Ok: answers are kept here only, for this reason
};

// Reads the progress of the library in folder `library` (an absolute path)
// into `progress`, which is ready to practise with whatever the answer.
// Status::Ok: the file was read, or there is none yet (`seed`, then, seeds
// the new file's draws). Otherwise a message for the user:
// - Status::BadInput: the file was damaged; it is kept aside under another
//   name ("progress-....damaged.txt"), and practice starts afresh, saved as
//   usual;
// - any other code: the file could not be read (or the data folder could not
//   be named); it is left as it is, and answers are not saved
//   (progress.unsaved holds the same status).
Status loadProgress(FileSystem& files, const std::filesystem::path& library, uint64_t seed,
                    const SchedulerSettings& scheduler, Progress& progress);

// Schedules the name anew after `answer` and writes the answer durably.
// Status::BadInput (nothing changed) for an answer no file may hold (see
// encodeAnswer); otherwise the answer counts, and a status other than Ok
// says why it was not saved: the reason loading gave, or the failed write,
// which the next answer tries again by writing the whole file.
Status recordAnswer(FileSystem& files, Progress& progress, const Answer& answer);

// What is known of `name`, or null when it was never answered.
const NameProgress* findName(const Progress& progress, std::string_view name);

// The name of the progress file of the library whose path is `libraryUtf8`
// (the first choice; a hash that two libraries share moves the second on
// to "-2" and so forth).
std::string progressFileName(std::string_view libraryUtf8, int choice);

}  // namespace parlomat
