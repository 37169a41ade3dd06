// Which recordings a build has to make: each name gets the file name the
// program expects; names already recorded are kept, bad ones refused.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "logic/base/status.h"
#include "tool/speech.h"

namespace parlomat {

struct BuildItem {
  std::string name;                // UTF-8, as listed
  std::filesystem::path source;    // a WAVE file, or empty to speak the name
  std::filesystem::path target;    // the recording to write
  Pace pace = Pace::Normal;
};

struct BuildPlan {
  std::vector<BuildItem> accepted;   // every name not refused, in the order given
  std::vector<BuildItem> todo;       // those whose recording is not there yet
  size_t kept = 0;                   // those whose recording is, left as it is
  std::vector<std::string> refused;  // one message per refused name
};

// Plans `items` (targets not yet set) into `folder`.
BuildPlan planRecordings(std::vector<BuildItem> items, const std::filesystem::path& folder);

// The same recordings as `plan`'s, said slowly, planned into `folder`.
BuildPlan slowPlan(const BuildPlan& plan, const std::filesystem::path& folder);

// Names to speak, one item each.
std::vector<BuildItem> spokenItems(const std::vector<std::string>& names);

// The WAVE files in `folder` (NAME.wav in any letter case), by name.
Status waveItems(const std::filesystem::path& folder, std::vector<BuildItem>& items);

}  // namespace parlomat
