// Names a learner could take for another: for the Listen drill's wrong
// choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace parlomat {

struct NameChoice {
  std::string name;        // Windows-1252
  std::string type;        // its feature type ("Crater", "Mare" ...)
  std::string respelling;  // how it is said ("koh-PUR-nih-kus"); empty when unknown
};

// Up to `count` names of `pool` of the same type as `target`, other than it,
// among those most like it: in spelling (an edit distance, letters of any
// case and accent alike, relative to the longer name) or, where both have a
// respelling, in sound, whichever is closer. Which of the closest twice
// `count` are taken, and their order, is drawn from `seed`.
std::vector<std::string> confusableNames(const NameChoice& target, std::span<const NameChoice> pool, size_t count,
                                         uint64_t seed);

// The optimal-string-alignment distance: insertions, deletions,
// substitutions and swaps of neighbours, one each.
size_t editDistance(const std::string& a, const std::string& b);

}  // namespace parlomat
