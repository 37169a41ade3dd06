// The program's FileSystem on this system: the system's own calls.
#include "logic/files/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// Each override forwards to the free function of the same name; the parlomat:: qualification is
// needed because an unqualified name inside the class would find the member itself and call it
// again.
class SystemFileSystem final : public FileSystem {
 public:
  Status listFolder(const fs::path& folder, ListDetail detail, std::vector<FolderEntry>& entries) override {
    return parlomat::listFolder(folder, detail, entries);
  }
  bool pathExists(const fs::path& path) override { return parlomat::pathExists(path); }
  Status readFile(const fs::path& path, uint64_t maxBytes, std::string& bytes) override {
    return parlomat::readFile(path, maxBytes, bytes);
  }
  Status readFileIntoBlock(const fs::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                           uint64_t* size) override {
    return parlomat::readFileIntoBlock(path, maxBytes, slack, block, size);
  }
  Status readFileStart(const fs::path& path, uint64_t count, std::string& bytes) override {
    return parlomat::readFileStart(path, count, bytes);
  }
  Status probeFile(const fs::path& path) override { return parlomat::probeFile(path); }
  Status writeFileDurably(const fs::path& path, std::string_view bytes) override {
    return parlomat::writeFileDurably(path, bytes);
  }
  Status appendFileDurably(const fs::path& path, std::string_view bytes) override {
    return parlomat::appendFileDurably(path, bytes);
  }
  bool processRuns(unsigned long pid) override { return parlomat::processRuns(pid); }
  bool removeFile(const fs::path& path) override { return parlomat::removeFile(path); }
  Status makeFolders(const fs::path& folder, FolderAccess access) override {
    return parlomat::makeFolders(folder, access);
  }
  std::optional<fs::path> userConfigFolder() override { return parlomat::userConfigFolder(); }
  std::optional<fs::path> userDataFolder() override { return parlomat::userDataFolder(); }
  // Uses the error_code overload so that no exception escapes; an empty path stands for failure.
  fs::path currentFolder() override {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? fs::path() : folder;
  }
};

}  // namespace

// A single function-local static, built on the first call; every caller gets the same object, and
// it lives until the program exits.
FileSystem& systemFileSystem() {
  static SystemFileSystem files;
  return files;
}

}  // namespace parlomat
