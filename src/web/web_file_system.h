// The file system of a browser page: the library by the site's listing,
// each recording fetched over HTTP when first read and kept while the page
// is open; the settings and the program's data in the browser's storage,
// each write whole at once.
#pragma once

#include "logic/files/file_system.h"

namespace parlomat {

class WebFileSystem final : public FileSystem {
 public:
  Status listFolder(const std::filesystem::path& folder, ListDetail detail,
                    std::vector<FolderEntry>& entries) override;
  bool pathExists(const std::filesystem::path& path) override;
  Status readFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes) override;
  Status readFileIntoBlock(const std::filesystem::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                           uint64_t* size) override;
  Status readFileStart(const std::filesystem::path& path, uint64_t count, std::string& bytes) override;
  Status probeFile(const std::filesystem::path& path) override;
  Status writeFileDurably(const std::filesystem::path& path, std::string_view bytes) override;
  Status appendFileDurably(const std::filesystem::path& path, std::string_view bytes) override;
  bool processRuns(unsigned long pid) override;
  bool removeFile(const std::filesystem::path& path) override;
  Status makeFolders(const std::filesystem::path& folder, FolderAccess access) override;
  std::optional<std::filesystem::path> userConfigFolder() override;
  std::optional<std::filesystem::path> userDataFolder() override;
  // The library is the site's.
  std::filesystem::path currentFolder() override { return "/"; }
};

}  // namespace parlomat
