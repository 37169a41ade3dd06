/*
 * Doubles the buffer while the path fills it, since a full buffer may hold a cut path. A length of
 * zero gives a bare name.
 */
#include <windows.h>

#include <string>

#include "tool/data_folder.h"

namespace parlomat {

std::filesystem::path executablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return L"parlomat-tool.exe";
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace parlomat
