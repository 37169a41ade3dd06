/*
 * Picks wrong choices for a target name. Every pool entry of the same type with a different name
 * is scored by relative edit distance on folded spelling, and also on folded respelling when both
 * have one, keeping the lower score. The 2·count lowest scores form a shortlist, which is then
 * reordered by a draw mixed from the seed and the name, and the first count names are returned.
 * The same target, pool and seed give the same names.
 */
#include "logic/practice/confusable_names.h"

#include <algorithm>
#include <tuple>

#include "logic/names/plain_letters.h"
#include "logic/practice/checksums.h"
#include "logic/text/ascii_case.h"

namespace parlomat {

namespace {

// Letters as a listener hears them alike: lower case, no accents.
std::string folded(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Case is folded before accents, because hiAsciiToLow maps only lower-case accented letters.
  for (char c : text) out += hiAsciiToLow(asciiLower(c));
  return out;
}

// 0 for equal strings and 1 for strings with nothing in common; two empty strings give 0. For
// example, abbe against abbot is 2 / 5 = 0.4.
double closeness(const std::string& a, const std::string& b) {
  size_t longer = std::max(a.size(), b.size());
  return longer == 0 ? 0.0 : double(editDistance(a, b)) / double(longer);
}

}  // namespace

// Computes the distance row by row over a, keeping only the rows needed for the recurrence, so
// memory grows with b alone.
size_t editDistance(const std::string& a, const std::string& b) {
  // Three rows of the table: the one before last, the last, this one.
  std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  // Distances from the empty prefix of a are j insertions. When a is empty the loop never runs and
  // the result is b.size().
  for (size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
      // Two swapped neighbours cost one, taken from two rows back. "ca" against "abc" is still 3,
      // because the swapped pair is never edited again.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
    }
    // Rotates the buffers without copying; the stale rows buffer becomes row and is fully
    // overwritten on the next pass.
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

std::vector<std::string> confusableNames(const NameChoice& target, std::span<const NameChoice> pool, size_t count,
                                         uint64_t seed) {
  struct Candidate {
    double distance;
    uint64_t draw;
    const NameChoice* choice;
  };
  const std::string spelling = folded(target.name);
  const std::string sound = folded(target.respelling);
  std::vector<Candidate> candidates;
  for (const NameChoice& other : pool) {
    // Drops other feature types and every entry that has the target's own name.
    if (other.type != target.type || other.name == target.name) continue;
    double distance = closeness(spelling, folded(other.name));
    if (!sound.empty() && !other.respelling.empty())
      distance = std::min(distance, closeness(sound, folded(other.respelling)));
    // The draw depends only on the seed and the name, so a name keeps its draw wherever it sits in
    // pool.
    candidates.push_back({distance, mix64(seed ^ fnv1a64(other.name)), &other});
  }
  // The name as the last key makes the order total even when two draws tie.
  auto closer = [](const Candidate& a, const Candidate& b) {
    return std::tie(a.distance, a.draw, a.choice->name) < std::tie(b.distance, b.draw, b.choice->name);
  };
  // For count 1 the shortlist holds 2 names; for count 0 it is empty and nothing is returned.
  size_t shortlist = std::min(candidates.size(), 2 * count);
  std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(shortlist), candidates.end(), closer);
  candidates.resize(shortlist);
  // The shortlist is re-sorted by draw alone, so the seed, not closeness, decides which of its
  // names come first.
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return std::tie(a.draw, a.choice->name) < std::tie(b.draw, b.choice->name); });
  std::vector<std::string> names;
  for (size_t i = 0; i < std::min(count, candidates.size()); ++i) names.push_back(candidates[i].choice->name);
  return names;
}

}  // namespace parlomat
