/*
 * Turns lists of names or WAVE files into build items and sorts them into a plan. planRecordings
 * refuses names that have problems, and names whose recording file name another name already took.
 * It sets each remaining item's target under the folder, and accept splits the items into those to
 * make and those already on disk. slowPlan replans every accepted item into another folder at slow
 * pace, checking again which recordings already exist there.
 */
#include "tool/build_plan.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "logic/files/file_system.h"
#include "tool/recording_names.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  // Parts are joined with "; " between them; an empty list gives an empty string.
  for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + part;
  return out;
}

// Takes `item`, its target set, into `plan`: to make, or kept when there.
void accept(BuildItem item, BuildPlan& plan) {
  // The copy goes into accepted before the move below empties item, so accepted holds every item,
  // kept or to do.
  plan.accepted.push_back(item);
  if (pathExists(item.target)) {
    ++plan.kept;
  } else {
    plan.todo.push_back(std::move(item));
  }
}

bool isWaveFileName(const std::string& name) {
  // The length must exceed four, so a bare ".wav" with nothing before it is skipped; the
  // comparison ignores letter case.
  return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".wav") == 0;
}

}  // namespace

BuildPlan planRecordings(std::vector<BuildItem> items, const fs::path& folder) {
  BuildPlan plan;
  std::set<std::string> taken;
  for (BuildItem& item : items) {
    std::vector<std::string> problems = nameProblems(item.name);
    if (!problems.empty()) {
      plan.refused.push_back("\"" + item.name + "\": " + joined(problems));
      continue;
    }
    std::string fileName = recordingFileName(item.name);
    // The first name to claim a file name keeps it, and any later name that maps to the same file
    // is refused, so no two items share a target.
    if (!taken.insert(fileName).second) {
      plan.refused.push_back("\"" + item.name + "\": another name already has the file " +
                             fileName);
      continue;
    }
    item.target = folder / pathOfUtf8(fileName);
    accept(std::move(item), plan);
  }
  return plan;
}

BuildPlan slowPlan(const BuildPlan& plan, const fs::path& folder) {
  BuildPlan slow;
  for (BuildItem item : plan.accepted) {
    item.target = folder / item.target.filename();
    item.pace = Pace::Slow;
    accept(std::move(item), slow);
  }
  return slow;
}

std::vector<BuildItem> spokenItems(const std::vector<std::string>& names) {
  std::vector<BuildItem> items;
  for (const std::string& name : names) items.push_back({name, {}, {}});
  return items;
}

Status waveItems(const fs::path& folder, std::vector<BuildItem>& items) {
  std::vector<FolderEntry> entries;
  if (!listFolder(folder, ListDetail::KindsAndSizes, entries).ok()) {
    return Status(Status::NotFound, utf8Of(folder) + ": cannot be listed");
  }
  // Items is cleared only after the listing succeeds, so on failure the caller's items are left as
  // they were.
  items.clear();
  for (const FolderEntry& entry : entries) {
    std::string fileName = utf8Of(entry.name);
    if (!isWaveFileName(fileName) || entry.kind != EntryKind::File) continue;
    // The name is the file name without its last four characters, the extension; the target stays
    // empty.
    items.push_back({fileName.substr(0, fileName.size() - 4), folder / entry.name, {}});
  }
  // Ordered by the bytes of the name, whatever order the folder was listed in.
  std::sort(items.begin(), items.end(),
            [](const BuildItem& a, const BuildItem& b) { return a.name < b.name; });
  return {};
}

}  // namespace parlomat
