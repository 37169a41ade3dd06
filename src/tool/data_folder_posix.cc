/*
 * Follows Linux's /proc/self/exe link. On failure it returns a bare name whose parent folder is
 * empty.
 */
#include <system_error>

#include "tool/data_folder.h"

namespace parlomat {

std::filesystem::path executablePath() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("parlomat-tool") : self;
}

}  // namespace parlomat
