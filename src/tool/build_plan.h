// Which recordings a build has to make: each name gets the file name the
// program expects; names already recorded are kept, bad ones refused.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parlomat {

struct BuildItem {
  std::string name;                // UTF-8, as listed
  std::filesystem::path source;    // a WAVE file, or empty to speak the name
  std::filesystem::path target;    // the recording to write
};

struct BuildPlan {
  std::vector<BuildItem> todo;
  size_t kept = 0;                  // already there, left as they are
  std::vector<std::string> refused; // one message per refused name
};

// Plans `items` (targets not yet set) into `folder`.
BuildPlan planRecordings(std::vector<BuildItem> items, const std::filesystem::path& folder);

// Names to speak, one item each.
std::vector<BuildItem> spokenItems(const std::vector<std::string>& names);

// The WAVE files in `folder` (NAME.wav in any letter case), by name; false
// with `error` set when the folder cannot be listed.
bool waveItems(const std::filesystem::path& folder, std::vector<BuildItem>& items,
               std::string& error);

}  // namespace parlomat
