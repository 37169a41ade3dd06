// The pronunciation guide a build can write beside the library: one HTML
// page listing every name with its respelling and IPA, to search, sort by
// name or type, and print on A4 in two columns.
#pragma once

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

// The whole page, entries in the order given.
std::string guidePage(const std::vector<GuideEntry>& entries);

}  // namespace parlomat
