// The pronunciation guide a build can write beside the library: one HTML
// page listing every name with its respelling and IPA, to search, sort by
// name or type, and print on A4 in two columns.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

struct GuideEntry {
  std::string name;       // UTF-8, as listed
  std::string respelt;    // koh-PUR-nih-kus
  std::string ipa;        // without slashes
};

// The kind of feature a name is, from its Latin word ("Mare Imbrium" is a
// sea); a name without one is a crater, as most lunar names are.
std::string featureType(std::string_view name);

// The whole page, entries in the order given; any text that is not valid,
// printed UTF-8 shows as U+FFFD.
std::string guidePage(const std::vector<GuideEntry>& entries);

// The names of `names` that have their recording in `folder`, each once,
// in the order given: the names a build made or kept, not those it refused.
std::vector<std::string> namesRecordedIn(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace parlomat
