// The command line's words as UTF-8, whatever the system hands main: on
// Windows its narrow arguments are in the ANSI code page, which cannot hold
// every name, so they are read again in UTF-16.
#pragma once

#include <string>
#include <vector>

namespace parlomat {

std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace parlomat
