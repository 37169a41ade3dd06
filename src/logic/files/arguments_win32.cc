/*
 * On Windows, argc and argv are ignored. The wide command line is split again, so that names in
 * any script reach std::filesystem::path without passing through a narrow code page.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "logic/files/arguments.h"

namespace parlomat {

std::vector<std::filesystem::path> commandLineArguments(int, char**) {
  std::vector<std::filesystem::path> arguments;
  int count = 0;
  // A failed split returns null and yields an empty list.
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  // Index 0 is the program's own name and is skipped.
  for (int i = 1; i < count; ++i) arguments.emplace_back(wide[i]);
  // The array comes from CommandLineToArgvW and must be freed with LocalFree once its strings are
  // copied into paths.
  LocalFree(wide);
  return arguments;
}

}  // namespace parlomat
