// The tool's command line: a command, its operands, and options.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

struct CommandLine {
  std::string command;                // empty when none was given
  std::vector<std::string> operands;  // in order
  std::set<std::string> given;        // options present, e.g. "--alt" or "--guide"
  bool help = false;
  bool version = false;
  std::string phrase;                 // empty: the program's pass phrase
  std::string names;
  std::string fromWav;
  std::string welcome;
  std::string voice = "en";
  std::string pronunciations;
  int alt = 0;
  int jobs = 2;
};

// Fails (Status::BadInput) for an unknown option, a missing value, or a
// number that is not one.
Status parseCommandLine(int argc, const char* const* argv, CommandLine& line);

// The options `command` takes; an option outside them is an error.
Status optionsFitCommand(const CommandLine& line);

// The text of --help.
const char* usageText();

}  // namespace parlomat
