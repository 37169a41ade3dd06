/*
 * Loads a library's progress file, replays its answers into cards, and saves new answers.
 * loadProgress tries hashed file names in turn until it finds this library's file or a free name.
 * A damaged file is moved aside, and a file it cannot read blocks saving through progress.unsaved.
 * recordAnswer encodes the answer, applies it in memory, then calls write. write appends a line
 * while progress.rewrite is false; otherwise it writes the whole file and clears rewrite only when
 * that succeeds.
 */
#include "logic/practice/progress.h"

#include "logic/practice/checksums.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// How many file names one hash may stand for, and how many damaged files of
// one library may be kept aside.
constexpr int kFileChoices = 8;
constexpr int kAsideChoices = 100;

// Pads with zeros and puts the most significant digit first, e.g. 255 gives "00000000000000ff".
std::string hex16(uint64_t value) {
  static const char digits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) out[size_t(i)] = digits[value & 15];
  return out;
}

// The draw that spreads the interval after a name's `number`th answer: the
// same each time the answers are gone through again.
double fuzzDraw(uint64_t seed, std::string_view name, size_t number) {
  // The draw depends only on the seed, the name and the answer's number, so replaying answers on
  // load gives the same cards as when they were first recorded.
  return unitDraw(mix64(seed ^ mix64(fnv1a64(name) + number)));
}

void apply(Progress& progress, const Answer& answer) {
  auto [place, added] = progress.names.try_emplace(answer.name);
  NameProgress& name = place->second;
  // Only the first answer of a name creates its entry, so firstAnswer keeps the earliest time.
  if (added) name.firstAnswer = answer.time;
  // The number is the count of earlier answers for this name, taken before this one is added.
  double draw = fuzzDraw(progress.header.seed, answer.name, name.answers.size());
  name.card = reviewCard(progress.scheduler, name.card, answer.grade, answer.time, draw);
  name.answers.push_back(uint32_t(progress.answers.size()));
  progress.answers.push_back(answer);
}

std::string wholeFile(const Progress& progress) {
  std::string text = encodeProgressHeader(progress.header);
  std::string line;
  // A line that encodeAnswer refuses is left out of the text instead of failing the whole file.
  for (const Answer& answer : progress.answers)
    if (ok(encodeAnswer(answer, line))) text += line;
  return text;
}

// Once unsaved holds a failure, each later write returns it without touching the disk.
Status blocked(Progress& progress, Status why) {
  progress.unsaved = why;
  return why;
}

// The library's path as the file records it: normal, no trailing separator.
std::string libraryText(const fs::path& library) {
  fs::path normal = library.lexically_normal();
  // e.g. "/lib/" has no filename after normalising, so parent_path gives "/lib"; a bare root has
  // no relative path and is kept.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return utf8Of(normal);
}

// Keeps the damaged `bytes` of `path` under a name of their own, so that
// practice can start afresh in `path`.
Status setAside(FileSystem& files, Progress& progress, const fs::path& path, const std::string& bytes,
                const Status& damage) {
  const std::string file = utf8Of(path);
  const std::string stem = utf8Of(path.stem());
  // Tries "<stem>.damaged.txt", then "-2" up to "-100", and never writes over a file that already
  // exists.
  for (int choice = 1; choice <= kAsideChoices; ++choice) {
    fs::path aside = path.parent_path() /
                     pathOfUtf8(stem + ".damaged" + (choice > 1 ? "-" + std::to_string(choice) : "") + ".txt");
    if (files.pathExists(aside)) continue;
    Status kept = files.writeFileDurably(aside, bytes);
    // If the copy fails, the damaged file stays where it is and saving is blocked.
    if (!ok(kept))
      return blocked(progress, Status(kept.code(), file + " is damaged (" + damage.message() +
                                                       ") and could not be kept aside: " + kept.message()));
    files.removeFile(path);
    // unsaved is left Ok, so practice is saved as usual: rewrite is still true, and the first
    // answer writes a fresh whole file at path.
    return Status(Status::BadInput, file + " was damaged (" + damage.message() + "); it is kept as " +
                                        utf8Of(aside.filename()) + " and practice starts afresh");
  }
  return blocked(progress, Status(Status::TableFull, file + " is damaged (" + damage.message() +
                                                         ") and there is no name left to keep it aside"));
}

Status write(FileSystem& files, Progress& progress, std::string_view line) {
  if (!ok(progress.unsaved)) return progress.unsaved;
  if (!progress.rewrite) {
    // An append that succeeds returns here; only a failed one falls through to a full rewrite.
    if (ok(files.appendFileDurably(progress.file, line))) return Status::Ok;
    // A failed append may have left part of the line: write the file whole.
    progress.rewrite = true;
  }
  // Folders are made only on a whole-file write, with owner-only access.
  if (Status made = files.makeFolders(progress.file.parent_path(), FolderAccess::OwnerOnly); !ok(made)) return made;
  Status written = files.writeFileDurably(progress.file, wholeFile(progress));
  // On failure rewrite stays true, so the next answer retries with a whole file holding every
  // answer in memory.
  if (ok(written)) progress.rewrite = false;
  return written;
}

}  // namespace

std::string progressFileName(std::string_view libraryUtf8, int choice) {
  // Choice 1 has no suffix; e.g. choice 3 gives "progress-<16 hex digits>-3.txt".
  return "progress-" + hex16(fnv1a64(libraryUtf8)) + (choice > 1 ? "-" + std::to_string(choice) : "") + ".txt";
}

const NameProgress* findName(const Progress& progress, std::string_view name) {
  auto found = progress.names.find(name);
  return found == progress.names.end() ? nullptr : &found->second;
}

Status loadProgress(FileSystem& files, const fs::path& library, uint64_t seed, const SchedulerSettings& scheduler,
                    Progress& progress) {
  // Reset first, so that every early return still leaves a Progress that can practise.
  progress = Progress{};
  progress.scheduler = scheduler;
  progress.header = {seed, libraryText(library)};
  if (progress.header.library.empty())
    return blocked(progress, Status(Status::BadInput, "no library folder was named for the practice progress"));
  std::optional<fs::path> folder = files.userDataFolder();
  if (!folder)
    return blocked(progress, Status(Status::NoHome, "there is no folder for the practice progress (no home folder)"));
  removeStalePartials(files, *folder);
  // The first free name becomes this library's new file, and a file that parses as another
  // library's moves the search on.
  for (int choice = 1; choice <= kFileChoices; ++choice) {
    fs::path path = *folder / pathOfUtf8(progressFileName(progress.header.library, choice));
    std::string bytes;
    Status read = files.readFile(path, kMaxProgressBytes, bytes);
    if (!ok(read)) {
      progress.file = path;
      // Only a file that is not there is taken as none: one that cannot
      // be read is never written over.
      if (read == Status::NotFound && !files.pathExists(path)) return Status::Ok;
      return blocked(progress, read);
    }
    ParsedProgress parsed;
    Status parse = parseProgress(bytes, parsed);
    // Only a file that parses cleanly can be recognised as another library's; a damaged or newer
    // file under this name is treated as this library's.
    if (ok(parse) && parsed.header.library != progress.header.library) continue;  // another library's
    progress.file = path;
    if (parse == Status::NotSupported)
      return blocked(progress, Status(Status::NotSupported, utf8Of(path) + " cannot be read: " + parse.message()));
    if (!ok(parse)) return setAside(files, progress, path, bytes, parse);
    // The file's header replaces the one built above, so its seed, not the `seed` argument, drives
    // the draws.
    progress.header = parsed.header;
    for (const Answer& answer : parsed.answers) apply(progress, answer);
    // Bytes after the last newline make the next write rewrite the whole file, which drops them.
    progress.rewrite = parsed.unfinished > 0;
    return Status::Ok;
  }
  return blocked(progress, Status(Status::TableFull, "every name for the progress of " + progress.header.library +
                                                         " is taken by other libraries"));
}

Status recordAnswer(FileSystem& files, Progress& progress, const Answer& answer) {
  std::string line;
  // Encoding comes before apply, so a refused answer changes nothing in memory.
  if (Status refused = encodeAnswer(answer, line); !ok(refused)) return refused;
  apply(progress, answer);
  return write(files, progress, line);
}

}  // namespace parlomat
