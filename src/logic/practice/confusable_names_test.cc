/*
 * Tests editDistance on small pairs in both argument orders, and confusableNames on a few lunar
 * names. The confusableNames tests gather what twenty seeds choose in order to check which names
 * can appear, that no list repeats a name, that a repeated seed repeats the answer, and that a
 * shared respelling can outrank spelling.
 */
#include "logic/practice/confusable_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace parlomat {

namespace {

TEST(ConfusableNames, EditDistanceCountsEachChangeOnce) {
  struct Case {
    const char* a;
    const char* b;
    size_t distance;
  } cases[] = {
      {"", "", 0},          {"", "Abbe", 4},           {"Abbe", "Abbe", 0},  {"Abbe", "Abel", 2},
      {"kitten", "sitting", 3}, {"Hell", "Hlel", 1},  {"ca", "abc", 3},     {"Tycho", "Tyhco", 1},
  };
  // Abbe against Abel is 2 (b→e, e→l), Hell against Hlel and Tycho against Tyhco are one swap
  // each, and ca against abc is 3.
  for (const Case& c : cases) {
    EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

// Abbe Rille is the only Rima, and the accented Abbé folds to the same letters as Abbe.
std::vector<NameChoice> moon() {
  return {
      {"Abbe", "Crater", ""},          {"Abel", "Crater", ""},      {"Abbot", "Crater", ""},
      {"Albategnius", "Crater", ""},   {"Zucchius", "Crater", ""},  {"Abbe Rille", "Rima", ""},
      {"Abb\xE9", "Crater", ""},       {"Tycho", "Crater", ""},     {"Zach", "Crater", ""},
  };
}

// The names chosen for `target` under any of 20 seeds.
std::set<std::string> everChosen(const NameChoice& target, const std::vector<NameChoice>& pool, size_t count) {
  std::set<std::string> chosen;
  for (uint64_t seed = 0; seed < 20; ++seed) {
    std::vector<std::string> names = confusableNames(target, pool, count, seed);
    // This size holds here because count never exceeds the number of other craters.
    EXPECT_EQ(names.size(), std::min(count, pool.size() - 1)) << seed;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no name twice";
    chosen.insert(names.begin(), names.end());
  }
  return chosen;
}

// The closest twice `count` of the target's type are drawn from, "Abbé"
// (which reads as "Abbe", accents and case aside) first, then Abbot, Abel,
// Albategnius; never the name itself, another type, or the farthest.
TEST(ConfusableNames, TheClosestNamesOfTheSameTypeAreDrawnFrom) {
  const std::vector<NameChoice> pool = moon();
  // Abbé scores 0, Abbot 2/5 = 0.4 and Abel 2/4 = 0.5. With count 1 the shortlist is Abbé and
  // Abbot, and the seed picks one of them.
  EXPECT_EQ(everChosen(pool[0], pool, 1), (std::set<std::string>{"Abb\xE9", "Abbot"}));
  // With count 2 the shortlist is four: Albategnius scores 8/11 ≈ 0.73, while Tycho, Zach and
  // Zucchius share no letters in order and score 1.
  EXPECT_EQ(everChosen(pool[0], pool, 2), (std::set<std::string>{"Abb\xE9", "Abbot", "Abel", "Albategnius"}));
  EXPECT_EQ(confusableNames(pool[0], pool, 3, 5), confusableNames(pool[0], pool, 3, 5)) << "the seed decides";
  std::vector<std::string> all = confusableNames(pool[0], pool, 50, 5);
  // All seven other craters come back, because count 50 exceeds them.
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
            (std::set<std::string>{"Abb\xE9", "Abbot", "Abel", "Albategnius", "Tycho", "Zach", "Zucchius"}))
      << "at most the names there are";
  // pool[5] is the only Rima, so it has no candidates.
  EXPECT_TRUE(confusableNames(pool[5], pool, 3, 5).empty()) << "the only name of its type";
}

TEST(ConfusableNames, ARespellingBringsSoundAlikesNear) {
  const std::vector<NameChoice> pool = {
      {"Phocylides", "Crater", "foh-SIL-ih-deez"}, {"Phocylidas", "Crater", "foh-SIL-ih-das"},
      {"Focylides", "Crater", ""},                 {"Fossilides", "Crater", "foh-SIL-ih-deez"},
      {"Plato", "Crater", "PLAY-toh"},             {"Pitatus", "Crater", "pih-TAY-tus"},
  };
  // Fossilides has the identical respelling and scores 0. Phocylidas scores 0.1 (one letter in
  // ten); Focylides has no respelling and scores 2/10 = 0.2 on spelling, so it falls outside the
  // shortlist of two.
  EXPECT_EQ(everChosen(pool[0], pool, 1), (std::set<std::string>{"Fossilides", "Phocylidas"}))
      << "said alike beats spelled nearly alike";
  NameChoice unsaid = pool[0];
  unsaid.respelling.clear();
  // With spelling alone, the two closest are Phocylidas at 0.1 and Focylides at 0.2.
  EXPECT_EQ(everChosen(unsaid, pool, 1), (std::set<std::string>{"Phocylidas", "Focylides"}))
      << "without the target's respelling, spelling alone";
}

}  // namespace

}  // namespace parlomat
