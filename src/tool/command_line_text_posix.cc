// The arguments are the bytes the shell passed: UTF-8 names stay so.
#include "tool/command_line_text.h"

namespace parlomat {

std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace parlomat
