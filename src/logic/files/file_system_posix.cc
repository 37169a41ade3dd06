// The file-system seam on POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "logic/files/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string named(const fs::path& path) { return utf8Of(path.empty() ? fs::path(".") : path); }

Status notRegular(const fs::path& path) {
  return Status(Status::NotRegularFile, named(path) + " is not a regular file");
}

Status tooLarge(const fs::path& path, uint64_t limit) {
  return Status(Status::TooLarge, named(path) + " is larger than " + std::to_string(limit) + " bytes");
}

// Opens for reading without ever blocking (a FIFO with no writer would) and
// only when the path names a regular file; `size` gets its length.
Status openRegularFile(const fs::path& path, int* fd, uint64_t* size) {
  *fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Any open failure, permission denied included, is reported as NotFound with errno attached.
  // With O_NONBLOCK, a FIFO that has no writer opens at once instead of waiting, and the S_ISREG
  // test below then refuses it.
  if (*fd < 0) return systemError(Status::NotFound, "cannot open " + named(path), errno);
  struct stat info;
  // fstat checks the open descriptor rather than the path, so the type tested is that of the very
  // file about to be read. Because open follows symbolic links, a link to a regular file passes
  // and a link to a FIFO is refused.
  if (fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(*fd);
    return notRegular(path);
  }
  // Clears O_NONBLOCK so that later reads behave as ordinary blocking reads, since the flag was
  // only needed to get through open.
  int flags = fcntl(*fd, F_GETFL);
  if (flags < 0 || fcntl(*fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    close(*fd);
    return systemError(Status::ReadFailed, "cannot read " + named(path), error);
  }
  *size = uint64_t(info.st_size);
  return Status::Ok;
}

// Reads until end of file or until more than `limit` bytes have come.
bool readUpTo(int fd, uint64_t limit, std::string& bytes) {
  // Uses a 64 KiB stack buffer per read, so the string can overshoot the limit by up to one
  // buffer. With limit 3 and an 8-byte file, one read brings all 8 bytes, and the caller trims or
  // refuses them.
  char buffer[65536];
  // The test is <= so the loop stops only when more than limit bytes are held. Reading one byte
  // past the cap is what tells "exactly limit" from "too many": with limit 8 and an 8-byte file,
  // the loop reads again, gets 0 and stops at 8.
  while (bytes.size() <= limit) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      // A read interrupted by a signal is retried. Any other error returns false with errno left
      // for the caller.
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, size_t(got));
  }
  return true;
}

// Serves readFile (wholeOnly: refuse anything over limit) and readFileStart (keep the first limit
// bytes). bytes is cleared first, so a failure found before reading leaves it empty, while a
// too-large or changed result found after reading leaves what was read.
Status readRegularFile(const fs::path& path, uint64_t limit, bool wholeOnly, std::string& bytes) {
  bytes.clear();
  int fd;
  uint64_t size;
  if (Status status = openRegularFile(path, &fd, &size); !ok(status)) return status;
  // Refuses a file whose stat size is already over the cap without reading it. A file whose
  // reported size understates its content (such as one under /proc, which reports 0) gets past
  // this check and is caught by the byte count after reading.
  if (wholeOnly && size > limit) {
    close(fd);
    return tooLarge(path, limit);
  }
  // Reserves at most limit bytes, so a huge file asked for by readFileStart does not allocate its
  // whole length.
  bytes.reserve(size_t(size < limit ? size : limit));
  bool read = readUpTo(fd, limit, bytes);
  // errno is taken before close can change it; it is used only when read is false.
  const int error = errno;
  close(fd);
  if (!read) return systemError(Status::ReadFailed, "cannot read " + named(path), error);
  // More than limit bytes means the file exceeds the cap. readFile refuses it, while readFileStart
  // trims to exactly limit bytes, so limit 3 on "12345678" gives "123".
  if (bytes.size() > limit) {
    if (wholeOnly) return tooLarge(path, limit);
    bytes.resize(size_t(limit));
  }
  // A file that reads short of its length (or changed meanwhile) is not
  // taken as whole.
  if (wholeOnly && bytes.size() != size)
    return Status(Status::ReadFailed, named(path) + " changed while it was read");
  return Status::Ok;
}

// Loops because write may store fewer bytes than asked; each count returned trims the view. EINTR
// is retried, and any other error returns false with errno intact for the caller.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(size_t(written));
  }
  return true;
}

// Makes a finished rename survive a crash; a failure here changes nothing.
void syncFolder(const fs::path& folder) {
  // An empty parent path means the file sits in the current folder, so "." is synced. fsync's
  // result is ignored because the rename is already done.
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// stat follows links, so a link to a folder counts as a folder.
bool isFolder(const fs::path& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Null-safe because getenv returns null for an unset variable. An empty value fails too, since its
// first character is the terminator.
bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// What a chain of symbolic links at `path` ends in (`path` itself when it is
// none), so that a write replaces the file the user's link names, not the link.
fs::path linkTarget(const fs::path& path) {
  // Follows at most 40 links. A relative link text resolves against the link's own folder: link
  // a/b/cfg with text ../real gives a/b/../real. The walk stops at the first path that is not a
  // link or cannot be lstat'ed, so a dangling link yields its missing target, which the write then
  // creates.
  fs::path target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    char text[PATH_MAX];
    // readlink adds no terminator, so the text is built from the returned length. An error or an
    // empty result ends the walk.
    ssize_t length = readlink(target.c_str(), text, sizeof text - 1);
    if (length <= 0) break;
    fs::path next(std::string(text, size_t(length)));
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

}  // namespace

// Names come in readdir order with . and .. skipped. With KindsAndSizes, each name is stat'ed
// through the open folder's descriptor, following links, so a link to a file reports that file's
// kind and size. A dangling link, a FIFO or any entry that stat fails on stays Other with size 0.
Status listFolder(const fs::path& folder, ListDetail detail, std::vector<FolderEntry>& entries) {
  entries.clear();
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  // A missing path and a path naming a regular file both fail here and both report NotFound.
  if (listing == nullptr) return systemError(Status::NotFound, "cannot list " + named(folder), errno);
  while (const dirent* entry = readdir(listing)) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
    FolderEntry found{entry->d_name, EntryKind::Other, 0};
    struct stat info;
    if (detail == ListDetail::KindsAndSizes && fstatat(dirfd(listing), entry->d_name, &info, 0) == 0) {
      if (S_ISDIR(info.st_mode)) found.kind = EntryKind::Folder;
      if (S_ISREG(info.st_mode)) {
        found.kind = EntryKind::File;
        found.size = uint64_t(info.st_size);
      }
    }
    entries.push_back(std::move(found));
  }
  closedir(listing);
  return Status::Ok;
}

// lstat does not follow links, so a dangling link still counts as existing.
bool pathExists(const fs::path& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

Status readFile(const fs::path& path, uint64_t maxBytes, std::string& bytes) {
  return readRegularFile(path, maxBytes, true, bytes);
}

// Allocates length + slack bytes with malloc and, on success, hands the block to the caller, who
// pairs it with free. On every failure block stays null and size 0.
Status readFileIntoBlock(const fs::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                         uint64_t* size) {
  *block = nullptr;
  *size = 0;
  int fd;
  uint64_t length;
  if (Status status = openRegularFile(path, &fd, &length); !ok(status)) return status;
  if (length > maxBytes) {
    close(fd);
    return tooLarge(path, maxBytes);
  }
  auto* bytes = static_cast<uint8_t*>(malloc(size_t(length) + slack));
  if (bytes == nullptr) {
    close(fd);
    return Status(Status::ReadFailed, "no memory to read " + named(path));
  }
  // The data is followed by slack zero bytes: with slack 1, a 5-byte file fills bytes 0 to 4 and
  // byte 5 is zero.
  memset(bytes + length, 0, slack);
  uint64_t have = 0;
  // EINTR retries. An error or an early end of file breaks out, leaving have short, which the
  // whole-file check below turns into a failure.
  while (have < length) {
    ssize_t got = read(fd, bytes + have, size_t(length - have));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += uint64_t(got);
  }
  // A file that reads short of its length (or grew meanwhile) is not taken
  // as whole.
  char more;
  // After exactly length bytes, a one-byte read must return 0 (end of file). Getting a byte, or an
  // error, rejects the block.
  bool whole = have == length && read(fd, &more, 1) == 0;
  close(fd);
  if (!whole) {
    free(bytes);
    return Status(Status::ReadFailed, named(path) + " changed while it was read");
  }
  *block = bytes;
  *size = length;
  return Status::Ok;
}

Status readFileStart(const fs::path& path, uint64_t count, std::string& bytes) {
  return readRegularFile(path, count, false, bytes);
}

// Runs the same open and type checks as a read and then closes at once, so its status matches what
// readFile reports before any size check.
Status probeFile(const fs::path& path) {
  int fd;
  uint64_t size;
  Status status = openRegularFile(path, &fd, &size);
  if (ok(status)) close(fd);
  return status;
}

unsigned long processId() { return static_cast<unsigned long>(getpid()); }

// unlink removes a link itself, not what it points to. Any failure gives false, and errno is not
// reported.
bool removeFile(const fs::path& path) { return unlink(path.c_str()) == 0; }

// A process of another user answers EPERM: it runs.
bool processRuns(unsigned long pid) {
  // Signal 0 sends nothing and only checks the pid. Success, or any error other than ESRCH, counts
  // as running. The process's own pid is answered without a call.
  return pid == processId() || kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Writes a partial file, fsyncs it, closes it and renames it over the target, so readers see the
// old content or the new, never a mix. Steps stop at the first error, whose errno is kept; the
// partial file is then unlinked and the old file stays.
Status writeFileDurably(const fs::path& path, std::string_view bytes) {
  const fs::path target = linkTarget(path);
  // The partial file sits beside the resolved target, so the rename stays inside one folder and
  // one file system, as rename requires.
  const fs::path partial = partialFilePath(target);
  const std::string what = "cannot write " + named(path);
  // O_TRUNC empties a partial file left from an earlier attempt with the same name. Mode 0666 is
  // reduced by the umask.
  int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return systemError(Status::WriteFailed, what, errno);
  int error = 0;
  if (!writeAll(fd, bytes) || fsync(fd) != 0) error = errno;
  // close can report a delayed write error, so it is recorded, but only when no earlier step
  // failed.
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(partial.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(partial.c_str());
    return systemError(Status::WriteFailed, what, error);
  }
  // The folder is synced so that the renamed entry itself is on disk.
  syncFolder(target.parent_path());
  return Status::Ok;
}

Status appendFileDurably(const fs::path& path, std::string_view bytes) {
  const std::string what = "cannot add to " + named(path);
  // There is no O_CREAT, so a missing file fails with ENOENT and becomes NotFound. O_APPEND puts
  // each write at the current end.
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return systemError(errno == ENOENT ? Status::NotFound : Status::WriteFailed, what, errno);
  // The data and the new length in one sync: the file existed, so its
  // folder entry needs none.
  bool written = writeAll(fd, bytes) && fdatasync(fd) == 0;
  // This errno matters only when written is false; it then comes from the write or fdatasync that
  // failed.
  int error = errno;
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  return written ? Status::Ok : systemError(Status::WriteFailed, what, error);
}

// Builds the path one component at a time and makes each missing level with mode 0700 or 0777
// (less the umask); existing folders keep their mode. EEXIST is tolerated, so a file in the way
// passes here and the next mkdir beneath it fails: "plain/f" yields WriteFailed. The final check
// catches a last component that exists but is not a folder.
Status makeFolders(const fs::path& folder, FolderAccess access) {
  mode_t mode = access == FolderAccess::OwnerOnly ? 0700 : 0777;
  fs::path part;
  for (const fs::path& component : folder) {
    part /= component;
    if (component.empty() || isFolder(part)) continue;
    if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
      return systemError(Status::WriteFailed, "cannot make the folder " + named(part), errno);
  }
  return isFolder(folder) ? Status::Ok : Status(Status::WriteFailed, named(folder) + " is not a folder");
}

namespace {

// $VARIABLE when it is absolute (relative values are ignored, as the XDG
// rules ask), else the home folder + `underHome`.
std::optional<fs::path> xdgFolder(const char* variable, const char* underHome) {
  // An empty or relative value falls back to HOME, then to the password database's home folder.
  // With HOME=/home/learner and underHome "/.local/share", the result is
  // /home/learner/.local/share. It gives nullopt when neither source is absolute.
  const char* xdg = getenv(variable);
  if (isAbsolute(xdg)) return fs::path(xdg);
  const char* home = getenv("HOME");
  if (!isAbsolute(home)) {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
    if (!isAbsolute(home)) return std::nullopt;
  }
  return fs::path(std::string(home) + underHome);
}

}  // namespace

std::optional<fs::path> userConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", "/.config"); }

// Appends the program's own folder name beneath the data home. Nothing is created here.
std::optional<fs::path> userDataFolder() {
  std::optional<fs::path> data = xdgFolder("XDG_DATA_HOME", "/.local/share");
  if (!data) return std::nullopt;
  return *data / "zeror-parlomat";
}

}  // namespace parlomat
