// The file-system seam: everything the program and its tool ask of files and
// folders. Paths are native (std::filesystem::path); the program's own 8-bit
// names are converted at native_files.h.
//
// The functions below are the system's own file calls, one implementation
// per system (file_system_posix.cc, file_system_win32.cc); nothing else
// includes a system header for files. The tool calls them directly. The
// program is given a FileSystem instead, so that a test or another
// back-end (a web page) can give it files of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

enum class EntryKind { Folder, File, Other };

// One entry of a folder as a listing shows it, never opened.
struct FolderEntry {
  std::filesystem::path name;  // the entry's own name, no folder
  EntryKind kind;              // what it is once symbolic links are followed
  uint64_t size;               // bytes of a file, else 0
};

// How much a listing tells of each entry: NamesOnly leaves kind Other and
// size 0, and costs no look at the entries.
enum class ListDetail { NamesOnly, KindsAndSizes };
// The entries of `folder` ("." and ".." left out), in the system's order.
// Status::NotFound when it cannot be listed.
Status listFolder(const std::filesystem::path& folder, ListDetail detail,
                  std::vector<FolderEntry>& entries);

// A native name or path as UTF-8 bytes (on this system: its bytes as they
// are, UTF-8 or not), and back.
inline std::string utf8Of(const std::filesystem::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
inline std::filesystem::path pathOfUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// True when something (a dangling link too) has that name.
bool pathExists(const std::filesystem::path& path);

// A failure's message names the path and the system's reason.

// Reads a regular file whole into `bytes`; a FIFO, device or folder is refused
// with Status::NotRegularFile without blocking, a file above `maxBytes` with
// Status::TooLarge before anything is read.
Status readFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes);
// The same into a new block from malloc (release with free) followed by
// `slack` zero bytes, for callers that work on the bytes in place.
Status readFileIntoBlock(const std::filesystem::path& path, uint64_t maxBytes, size_t slack,
                         uint8_t** block, uint64_t* size);
// The first `count` bytes (fewer when the file is shorter) of a regular file.
Status readFileStart(const std::filesystem::path& path, uint64_t count, std::string& bytes);
// Status::Ok when `path` is a regular file that can be opened for reading.
Status probeFile(const std::filesystem::path& path);

// Writes `bytes` to a partial file beside `path`, syncs it, renames it into
// place and syncs the folder: after a crash `path` holds the old bytes or the
// new ones, never a part. On failure the partial file is removed again.
// A symbolic link at `path` is written through: its target gets the bytes
// and the link stays.
Status writeFileDurably(const std::filesystem::path& path, std::string_view bytes);
// The partial file a write of `target` by this process goes through:
// ".NAME.part-PID", hidden from the program's listings by its leading dot.
std::filesystem::path partialFilePath(const std::filesystem::path& target);
// Appends `bytes` to the end of the file `path` and syncs it: once the call
// returns they are on the disk. Nothing is created: Status::NotFound when
// there is no such file. A failure may leave a part of `bytes` at the end.
Status appendFileDurably(const std::filesystem::path& path, std::string_view bytes);
// This process's id, as the partial files' names carry it.
unsigned long processId();
// True while process `pid` runs (or cannot be told apart from one that does).
bool processRuns(unsigned long pid);
// Removes a file; false when it could not be removed.
bool removeFile(const std::filesystem::path& path);

// Who may enter the folders makeFolders creates.
enum class FolderAccess { Shared, OwnerOnly };
// Makes `folder` and any missing parents. Status::Ok when it is a folder now.
Status makeFolders(const std::filesystem::path& folder, FolderAccess access);

// The user's folder for program settings (no trailing separator), or nothing
// when none can be named: on this system $XDG_CONFIG_HOME, else
// $HOME/.config, else the user database's home + "/.config"; on Windows
// %APPDATA%.
std::optional<std::filesystem::path> userConfigFolder();
// The user's folder for this program's own data, its name included (no
// trailing separator), or nothing when none can be named: on this system
// $XDG_DATA_HOME/zeror-parlomat, else $HOME/.local/share/zeror-parlomat
// (the user database's home standing in for an unusable HOME); on Windows
// %APPDATA%\Zeror Parlomat. Nothing is created.
std::optional<std::filesystem::path> userDataFolder();

// The file system as the program is given it: the calls above as one
// interface. Implementations hold no state a caller must know of.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual Status listFolder(const std::filesystem::path& folder, ListDetail detail,
                            std::vector<FolderEntry>& entries) = 0;
  virtual bool pathExists(const std::filesystem::path& path) = 0;
  virtual Status readFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes) = 0;
  virtual Status readFileIntoBlock(const std::filesystem::path& path, uint64_t maxBytes, size_t slack,
                                   uint8_t** block, uint64_t* size) = 0;
  virtual Status readFileStart(const std::filesystem::path& path, uint64_t count, std::string& bytes) = 0;
  virtual Status probeFile(const std::filesystem::path& path) = 0;
  virtual Status writeFileDurably(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual Status appendFileDurably(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual bool processRuns(unsigned long pid) = 0;
  virtual bool removeFile(const std::filesystem::path& path) = 0;
  virtual Status makeFolders(const std::filesystem::path& folder, FolderAccess access) = 0;
  virtual std::optional<std::filesystem::path> userConfigFolder() = 0;
  virtual std::optional<std::filesystem::path> userDataFolder() = 0;
  // The folder the program runs in, the library's, as an absolute path
  // (empty when it cannot be named).
  virtual std::filesystem::path currentFolder() = 0;
};

// This system's files, through the calls above.
FileSystem& systemFileSystem();

// Removes the partial files that writers which no longer run left in
// `folder` (a run killed between writing and renaming); a partial file of a
// process that still runs is its own business.
void removeStalePartials(FileSystem& files, const std::filesystem::path& folder);

}  // namespace parlomat
