/*
 * Gives each entry of a folder a Windows-1252 spelling that no other entry shares. Names are
 * converted one by one. When any two meet, the entries are grouped by shared spelling. In each
 * group, the entry whose UTF-8 form equals the spelling keeps it, or else the first by bytes does.
 * The rest get " (N)" suffixes that pass over every spelling already taken.
 */
#include "logic/text/folder_spellings.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "logic/text/text_1252.h"

namespace parlomat {

std::string numberedSpelling(std::string_view spelling, int number) {
  // A dot at position 0 marks a hidden name, not an extension, and no dot means there is no
  // extension. Either way the number goes at the end, so ".u" becomes ".u (2)".
  size_t dot = spelling.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) dot = spelling.size();
  return std::string(spelling.substr(0, dot)) + " (" + std::to_string(number) + ")" +
         std::string(spelling.substr(dot));
}

namespace {

// True when no two of `spellings` (of the distinct `names`) are alike, as
// in nearly every folder: at once when each name is spelled as it is.
bool allDistinct(const std::vector<std::string>& names, const std::vector<std::string>& spellings) {
  // Equal vectors mean every name converted to itself, and the names are distinct, so no sort is
  // needed.
  if (names == spellings) return true;
  std::vector<std::string_view> sorted(spellings.begin(), spellings.end());
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

std::vector<std::string> distinctSpellings(const std::vector<std::string>& names) {
  std::vector<std::string> spellings;
  spellings.reserve(names.size());
  for (const std::string& name : names) spellings.push_back(utf8ToCp1252(name));
  if (allDistinct(names, spellings)) return spellings;
  std::map<std::string, std::vector<size_t>> readers;  // spelling -> entries reading it
  for (size_t i = 0; i < names.size(); ++i) readers[spellings[i]].push_back(i);
  std::set<std::string> taken;
  // Every first-round spelling is taken before any numbering. That way a number never lands on a
  // spelling another entry reads: beside "Luna (2).QebA", Lūna becomes "Luna (3)".
  for (const auto& [spelling, entries] : readers) taken.insert(spelling);
  for (const auto& [spelling, entries] : readers) {
    if (entries.size() < 2) continue;
    std::vector<size_t> order = entries;
    std::string exact = cp1252ToUtf8(spelling);
    // Ordering by exact match and then by bytes makes the result independent of listing order;
    // order[0] keeps the plain spelling.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      bool aExact = names[a] == exact;
      bool bExact = names[b] == exact;
      if (aExact != bExact) return aExact;
      return names[a] < names[b];
    });
    // The number runs on through the group, and each pick joins taken, so no two numbered
    // spellings repeat.
    int number = 2;
    for (size_t k = 1; k < order.size(); ++k) {
      std::string numbered;
      do {
        numbered = numberedSpelling(spelling, number++);
      } while (taken.count(numbered) != 0);
      taken.insert(numbered);
      spellings[order[k]] = numbered;
    }
  }
  return spellings;
}

}  // namespace parlomat
