#include "tool/build_plan.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "tool/recording_names.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + part;
  return out;
}

bool isWaveFileName(const std::string& name) {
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
    if (!taken.insert(fileName).second) {
      plan.refused.push_back("\"" + item.name + "\": another name already has the file " +
                             fileName);
      continue;
    }
    item.target = folder / fileName;
    std::error_code ec;
    if (fs::exists(item.target, ec)) {
      ++plan.kept;
      continue;
    }
    plan.todo.push_back(std::move(item));
  }
  return plan;
}

std::vector<BuildItem> spokenItems(const std::vector<std::string>& names) {
  std::vector<BuildItem> items;
  for (const std::string& name : names) items.push_back({name, {}, {}});
  return items;
}

bool waveItems(const fs::path& folder, std::vector<BuildItem>& items, std::string& error) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    error = folder.string() + ": cannot be listed";
    return false;
  }
  items.clear();
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::string fileName = it->path().filename().string();
    if (!isWaveFileName(fileName) || !it->is_regular_file(ec)) continue;
    items.push_back({fileName.substr(0, fileName.size() - 4), it->path(), {}});
  }
  std::sort(items.begin(), items.end(),
            [](const BuildItem& a, const BuildItem& b) { return a.name < b.name; });
  return true;
}

}  // namespace parlomat
