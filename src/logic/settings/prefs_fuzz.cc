// Fuzz target: any bytes as the "User Prefs" file, read into the record and
// written back. A file of version 1.21 must come back as its first 32 bytes
// (zeros after a short file, "Say Many" running cleared); any other gives
// exactly the defaults. Nothing but the file may be left in the folder.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/settings/user_prefs.h"

namespace parlomat {

namespace {

std::filesystem::path gFolder;

const unsigned char kDefaults[kPrefsFileSize] = {
    0x01, 0, 0, 0, 0x15, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0,
    0,    0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0x40, 0x0C, 0, 0, 0};

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each write syncs to disk: in memory (/dev/shm) that costs nothing.
  const char* tmp = getenv("TMPDIR");
  std::error_code ec;
  std::string base = tmp != nullptr && *tmp != 0                ? tmp
                     : std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm"
                                                                   : "/tmp";
  std::filesystem::path config = std::filesystem::path(base) / ("prefs-fuzz-" + std::to_string(getpid()));
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  gFolder = config / "Zeror Parlomat";
  std::filesystem::create_directories(gFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(gFolder / "User Prefs", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  unsigned char want[kPrefsFileSize] = {};
  memcpy(want, data, size < sizeof want ? size : sizeof want);
  bool current = memcmp(want, kDefaults, 8) == 0;
  if (current) {
    memset(want + 16, 0, 4);  // SayingAll is always stored as 0
  } else {
    memcpy(want, kDefaults, sizeof want);
  }

  UserPrefs gUserPrefs{};
  if (readUserPrefs(systemFileSystem(), gUserPrefs) != (current ? 1 : 0)) abort();
  if (!ok(writeUserPrefs(systemFileSystem(), gUserPrefs))) abort();
  std::string stored = readAll(gFolder / "User Prefs");
  if (stored != std::string(reinterpret_cast<const char*>(want), sizeof want)) abort();
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(gFolder)) {
    (void)entry;
    ++entries;
  }
  if (entries != 1) abort();
  return 0;
}

}  // namespace parlomat
