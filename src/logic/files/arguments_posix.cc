/*
 * The arguments are collected from argv[1] onward, each byte string becoming a path as given.
 */
#include "logic/files/arguments.h"

namespace parlomat {

std::vector<std::filesystem::path> commandLineArguments(int argc, char** argv) {
  std::vector<std::filesystem::path> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

}  // namespace parlomat
