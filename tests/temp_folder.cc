#include "temp_folder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace parlomat {

namespace fs = std::filesystem;

TempFolder::TempFolder() : previous_(fs::current_path()) {
  // A fresh name of our own; create_directory says false when it was taken.
  std::random_device seed;
  std::mt19937_64 names(seed());
  bool made = false;
  for (int attempt = 0; attempt < 100 && !made; ++attempt) {
    path_ = fs::temp_directory_path() / ("parlomat-" + std::to_string(names() % 1000000000));
    std::error_code error;
    made = fs::create_directory(path_, error);
  }
  if (!made) ADD_FAILURE() << "no temporary folder could be made";
  fs::current_path(path_);
}

TempFolder::~TempFolder() {
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void writeFileBytes(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string readFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string fixtureBytes(const std::string& name) {
  return readFileBytes(fs::path(PARLOMAT_FIXTURES) / name);
}

}  // namespace parlomat
