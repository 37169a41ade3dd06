// The file-system seam on Windows: the wide ("W") calls only, so a name is
// never passed through the system's ANSI code page.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "logic/files/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// Returns a pointer into path, valid only while path lives. An empty path gives the "." literal.
const wchar_t* nativeOrDot(const fs::path& path) { return path.empty() ? L"." : path.c_str(); }

std::string named(const fs::path& path) { return utf8Of(path.empty() ? fs::path(".") : path); }

// GetLastError is read at once, before any later call can reset it.
Status lastError(Status::Code code, const std::string& what) {
  return systemError(code, what, int(GetLastError()));
}

Status notRegular(const fs::path& path) {
  return Status(Status::NotRegularFile, named(path) + " is not a regular file");
}

Status tooLarge(const fs::path& path, uint64_t limit) {
  return Status(Status::TooLarge, named(path) + " is larger than " + std::to_string(limit) + " bytes");
}

Status changed(const fs::path& path) {
  return Status(Status::ReadFailed, named(path) + " changed while it was read");
}

// Joins the two 32-bit halves: high 1 and low 5 give 4294967301.
uint64_t sizeOf(DWORD high, DWORD low) { return uint64_t(high) << 32 | low; }

bool isFolder(const fs::path& path) {
  DWORD attributes = GetFileAttributesW(nativeOrDot(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opens for reading only when the path names a file on a disk (a folder,
// console, pipe or device is refused); `size` gets its length.
Status openRegularFile(const fs::path& path, HANDLE* file, uint64_t* size) {
  // Attributes are checked first so a folder reports NotRegularFile rather than an open failure.
  // Any failure to get attributes is NotFound.
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return lastError(Status::NotFound, "cannot open " + named(path));
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return notRegular(path);
  *file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (*file == INVALID_HANDLE_VALUE) return lastError(Status::NotFound, "cannot open " + named(path));
  LARGE_INTEGER length;
  // Only a disk file passes, so consoles, pipes and character devices are refused. A failure to
  // get the size is reported the same way.
  if (GetFileType(*file) != FILE_TYPE_DISK || !GetFileSizeEx(*file, &length)) {
    CloseHandle(*file);
    return notRegular(path);
  }
  *size = uint64_t(length.QuadPart);
  return Status::Ok;
}

// Reads until end of file or until more than `limit` bytes have come.
bool readUpTo(HANDLE file, uint64_t limit, std::string& bytes) {
  char buffer[65536];
  while (bytes.size() <= limit) {
    DWORD got = 0;
    // On a synchronous handle, ReadFile reports 0 bytes at end of file, which ends the loop as on
    // POSIX.
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return false;
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return true;
}

Status readRegularFile(const fs::path& path, uint64_t limit, bool wholeOnly, std::string& bytes) {
  bytes.clear();
  HANDLE file;
  uint64_t size;
  if (Status status = openRegularFile(path, &file, &size); !ok(status)) return status;
  if (wholeOnly && size > limit) {
    CloseHandle(file);
    return tooLarge(path, limit);
  }
  bytes.reserve(size_t(size < limit ? size : limit));
  bool read = readUpTo(file, limit, bytes);
  // The failure status is built before CloseHandle, which could replace the last error.
  Status failed = read ? Status() : lastError(Status::ReadFailed, "cannot read " + named(path));
  CloseHandle(file);
  if (!read) return failed;
  if (bytes.size() > limit) {
    if (wholeOnly) return tooLarge(path, limit);
    bytes.resize(size_t(limit));
  }
  // A file that reads short of its length (or changed meanwhile) is not
  // taken as whole.
  if (wholeOnly && bytes.size() != size) return changed(path);
  return Status::Ok;
}

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a DWORD count, so at most 2^30 bytes go per call. A call that writes nothing
    // is treated as failure so the loop cannot spin.
    DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : DWORD(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

// Searches folder\* and takes each entry's attributes and size straight from the search data,
// without opening any file. Entries flagged as devices stay Other.
Status listFolder(const fs::path& folder, ListDetail detail, std::vector<FolderEntry>& entries) {
  entries.clear();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((fs::path(nativeOrDot(folder)) / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // An empty folder still lists (no entry at all is not "not found").
    if (GetLastError() == ERROR_FILE_NOT_FOUND && isFolder(folder)) return Status::Ok;
    return lastError(Status::NotFound, "cannot list " + named(folder));
  }
  do {
    std::wstring_view name = found.cFileName;
    // continue in a do-while jumps to the condition, so FindNextFileW still advances past the
    // skipped entry.
    if (name == L"." || name == L"..") continue;
    FolderEntry entry{fs::path(found.cFileName), EntryKind::Other, 0};
    if (detail == ListDetail::KindsAndSizes) {
      // The listing brings attributes and size with each name: no look at the file.
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        entry.kind = EntryKind::Folder;
      } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0) {
        entry.kind = EntryKind::File;
        entry.size = sizeOf(found.nFileSizeHigh, found.nFileSizeLow);
      }
    }
    entries.push_back(std::move(entry));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return Status::Ok;
}

bool pathExists(const fs::path& path) {
  return GetFileAttributesW(nativeOrDot(path)) != INVALID_FILE_ATTRIBUTES;
}

Status readFile(const fs::path& path, uint64_t maxBytes, std::string& bytes) {
  return readRegularFile(path, maxBytes, true, bytes);
}

// Follows the same contract as on POSIX: malloc'd length + slack bytes with a zeroed tail, handed
// to the caller only when the file read exactly whole.
Status readFileIntoBlock(const fs::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                         uint64_t* size) {
  *block = nullptr;
  *size = 0;
  HANDLE file;
  uint64_t length;
  if (Status status = openRegularFile(path, &file, &length); !ok(status)) return status;
  if (length > maxBytes) {
    CloseHandle(file);
    return tooLarge(path, maxBytes);
  }
  auto* bytes = static_cast<uint8_t*>(malloc(size_t(length) + slack));
  if (bytes == nullptr) {
    CloseHandle(file);
    return Status(Status::ReadFailed, "no memory to read " + named(path));
  }
  memset(bytes + length, 0, slack);
  uint64_t have = 0;
  while (have < length) {
    uint64_t left = length - have;
    DWORD got = 0;
    // Reads in chunks of at most 2^30 bytes. A failure or a zero-byte read stops the loop, leaving
    // have short.
    if (!ReadFile(file, bytes + have, left > 0x40000000 ? 0x40000000 : DWORD(left), &got, nullptr) || got == 0)
      break;
    have += got;
  }
  // A file that reads short of its length (or grew meanwhile) is not taken
  // as whole.
  char more;
  DWORD extra = 0;
  // The extra one-byte read must succeed and return nothing, which means end of file.
  bool whole = have == length && ReadFile(file, &more, 1, &extra, nullptr) && extra == 0;
  CloseHandle(file);
  if (!whole) {
    free(bytes);
    return changed(path);
  }
  *block = bytes;
  *size = length;
  return Status::Ok;
}

Status readFileStart(const fs::path& path, uint64_t count, std::string& bytes) {
  return readRegularFile(path, count, false, bytes);
}

Status probeFile(const fs::path& path) {
  HANDLE file;
  uint64_t size;
  Status status = openRegularFile(path, &file, &size);
  if (ok(status)) CloseHandle(file);
  return status;
}

unsigned long processId() { return GetCurrentProcessId(); }

// A process this user may not query is taken to run.
bool processRuns(unsigned long pid) {
  if (pid == processId()) return true;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  // Access denied means a process exists. Any other open failure is taken as not running.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

bool removeFile(const fs::path& path) { return DeleteFileW(path.c_str()) != 0; }

// The partial file is made with share mode 0, so no one else opens it while it is written.
// CREATE_ALWAYS empties one left from an earlier attempt. After flushing and closing, MoveFileExW
// replaces the target; on any failure the partial file is deleted and the old target stays.
Status writeFileDurably(const fs::path& path, std::string_view bytes) {
  fs::path partial = partialFilePath(path);
  const std::string what = "cannot write " + named(path);
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError(Status::WriteFailed, what);
  DWORD error = 0;
  if (!writeAll(file, bytes) || !FlushFileBuffers(file)) {
    error = GetLastError();
    // A failure with no last error still needs a nonzero code, because error 0 here means success.
    if (error == 0) error = ERROR_WRITE_FAULT;
  }
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  // Write-through: the move is on the disk when the call returns.
  if (error == 0 && !MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = GetLastError();
  if (error != 0) {
    DeleteFileW(partial.c_str());
    return systemError(Status::WriteFailed, what, int(error));
  }
  return Status::Ok;
}

Status appendFileDurably(const fs::path& path, std::string_view bytes) {
  const std::string what = "cannot add to " + named(path);
  // Append-only access: every write goes to the end of the file.
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    // Both a missing file and a missing folder on the way count as NotFound.
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return systemError(missing ? Status::NotFound : Status::WriteFailed, what, int(error));
  }
  bool written = writeAll(file, bytes) && FlushFileBuffers(file);
  // The failure status is captured before CloseHandle can change the last error.
  Status failed = written ? Status() : lastError(Status::WriteFailed, what);
  if (!CloseHandle(file) && written) {
    written = false;
    failed = lastError(Status::WriteFailed, what);
  }
  return written ? Status::Ok : failed;
}

Status makeFolders(const fs::path& folder, FolderAccess) {
  // A new folder under the user's profile is the user's own already.
  fs::path part;
  for (const fs::path& component : folder) {
    part /= component;
    // The root name and root have no relative path and are skipped: for C:\a\b, "C:" and "C:\" are
    // passed over, and C:\a and C:\a\b are made.
    if (component.empty() || !part.has_relative_path() || isFolder(part)) continue;
    if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return lastError(Status::WriteFailed, "cannot make the folder " + named(part));
  }
  // Catches a last component that exists but is not a folder.
  return isFolder(folder) ? Status::Ok : Status(Status::WriteFailed, named(folder) + " is not a folder");
}

std::optional<fs::path> userConfigFolder() {
  // The roaming application-data folder, as the profile names it.
  const wchar_t* appData = _wgetenv(L"APPDATA");
  // An unset, empty or relative APPDATA gives nullopt; there is no fallback.
  if (appData == nullptr || appData[0] == L'\0') return std::nullopt;
  fs::path folder(appData);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<fs::path> userDataFolder() {
  // The settings' folder: the profile's roaming application data.
  std::optional<fs::path> appData = userConfigFolder();
  if (!appData) return std::nullopt;
  // Settings and data share one root here, unlike POSIX, where data goes under the XDG data home.
  return *appData / L"Zeror Parlomat";
}

}  // namespace parlomat
