#include "tool/russian_names.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

TEST(RussianNames, TheGazetteersLatinLettersAreSpeltBackInCyrillic) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tsiolkovskiy", "циолковский"},  // ts, -iy
      {"Zhukovskiy", "жуковский"},      {"Khvol'son", "хвольсон"},      // zh, kh, the soft sign
      {"Krylov", "крылов"},             {"Malyy", "малый"},             // y between consonants, -yy
      {"Kleymenov", "клейменов"},       {"Belyaev", "беляев"},          // y after a vowel, ya
      {"Kondratyuk", "кондратюк"},      {"Meshcherskiy", "мещерский"},  // yu, shch
      {"Artem'ev", "артемьев"},         {"Chebyshev", "чебышев"},       // ch, sh
      {"Yangel'", "янгель"},
  };
  for (const auto& [latin, cyrillic] : cases) {
    std::string spelt;
    EXPECT_TRUE(cyrillicSpelling(latin, spelt)) << latin;
    EXPECT_EQ(spelt, cyrillic) << latin;
  }
  std::string spelt = "unchanged";
  for (const char* foreign : {"Lütke", "Gay-Lussac", "O.K."}) EXPECT_FALSE(cyrillicSpelling(foreign, spelt)) << foreign;
}

TEST(RussianNames, VowelsAreCountedAsCyrillicWritesThem) {
  EXPECT_EQ(russianVowelCount("циолковский"), 4u);
  EXPECT_EQ(russianVowelCount("Королёв"), 3u);   // capitals and ё
  EXPECT_EQ(russianVowelCount("Krylov"), 0u);     // no Cyrillic word
}

// English phonemes with the stress given: English vowels, Russian key
// sounds, final and assimilated devoicing.
TEST(RussianNames, AWordIsReadTheEnglishWayWithTheStressGiven) {
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"циолковский", 2, "tsi;0lk'0fski"},   // -iy is "ee"; v before s is f
      {"жуковский", 1, "Zu:k'0fski"},
      {"крылов", 1, "krIl'0f"},               // ы, a final v as f
      {"андронов", 1, "andr'oUn0f"},          // o open and closed
      {"алехин", 1, "alj'ExIn"},              // stressed е after a soft consonant: ye
      {"исаев", 1, "Is'A:jEf"},               // е after a vowel: ye
      {"артемьев", 1, "A@tj'EmjEf"},         // the soft sign before a vowel is y
      {"ильин", 1, "Ilj'i:n"},
      {"королёв", 2, "koUroUlj'0f"},          // ё is yo
      {"малый", 0, "m'A:li"},                 // -yy is "ee"
      {"клейменов", 1, "kleImj'En0f"},        // ей is one sound
      {"обручев", 0, "'oUbru:tSEf"},          // br begins the next syllable, so o is open
      {"Кибальчич", 2, "kIb@ltS'i:tS"},       // ч; capitals
  };
  for (const auto& [cyrillic, stressed, expected] : cases) {
    std::string phonemes;
    EXPECT_TRUE(russianPhonemes(cyrillic, stressed, phonemes)) << cyrillic;
    EXPECT_EQ(phonemes, expected) << cyrillic;
  }
  std::string phonemes = "unchanged";
  EXPECT_FALSE(russianPhonemes("крылов", 2, phonemes)) << "a stress past the last vowel";
  EXPECT_FALSE(russianPhonemes("Krylov", 0, phonemes)) << "Latin letters";
  EXPECT_EQ(phonemes, "unchanged");
}

}  // namespace

}  // namespace parlomat
