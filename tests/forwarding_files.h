// The system's files, call for call: a test's fake file system derives from
// it and overrides only the calls it changes (a write that fails, a data
// folder of its own).
#pragma once

#include "logic/files/file_system.h"

namespace parlomat {

// Each call passes straight to system_ with its arguments unchanged, so a subclass overrides only
// the calls it alters. An override can still reach the real file system through system_, for
// example to fail only certain writes. Any call not overridden behaves exactly as the system's
// does.
class ForwardingFiles : public FileSystem {
 public:
  Status listFolder(const std::filesystem::path& folder, ListDetail detail,
                    std::vector<FolderEntry>& entries) override {
    return system_.listFolder(folder, detail, entries);
  }
  bool pathExists(const std::filesystem::path& path) override { return system_.pathExists(path); }
  Status readFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes) override {
    return system_.readFile(path, maxBytes, bytes);
  }
  // The block and size outputs are filled by the system call itself, so the block's ownership
  // follows that call's rules.
  Status readFileIntoBlock(const std::filesystem::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                           uint64_t* size) override {
    return system_.readFileIntoBlock(path, maxBytes, slack, block, size);
  }
  Status readFileStart(const std::filesystem::path& path, uint64_t count, std::string& bytes) override {
    return system_.readFileStart(path, count, bytes);
  }
  Status probeFile(const std::filesystem::path& path) override { return system_.probeFile(path); }
  Status writeFileDurably(const std::filesystem::path& path, std::string_view bytes) override {
    return system_.writeFileDurably(path, bytes);
  }
  Status appendFileDurably(const std::filesystem::path& path, std::string_view bytes) override {
    return system_.appendFileDurably(path, bytes);
  }
  bool processRuns(unsigned long pid) override { return system_.processRuns(pid); }
  bool removeFile(const std::filesystem::path& path) override { return system_.removeFile(path); }
  Status makeFolders(const std::filesystem::path& folder, FolderAccess access) override {
    return system_.makeFolders(folder, access);
  }
  std::optional<std::filesystem::path> userConfigFolder() override { return system_.userConfigFolder(); }
  std::optional<std::filesystem::path> userDataFolder() override { return system_.userDataFolder(); }
  std::filesystem::path currentFolder() override { return system_.currentFolder(); }

 protected:
  // Protected so that overrides can call through to it. It is bound when the object is made, to
  // whatever systemFileSystem returns at that time.
  FileSystem& system_ = systemFileSystem();
};

}  // namespace parlomat
