#include "tool/english_sounds.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

// "'A:" a stressed vowel, "+E" a secondary one, "@" an unstressed one,
// anything else a consonant.
std::vector<EnglishSound> sounds(std::initializer_list<std::string_view> list) {
  std::vector<EnglishSound> out;
  for (std::string_view s : list) {
    VowelStress stress = s[0] == '\'' ? VowelStress::primary : s[0] == '+' ? VowelStress::secondary : VowelStress::none;
    if (stress != VowelStress::none) s.remove_prefix(1);
    bool vowel = stress != VowelStress::none || std::string_view("aeiouAEIOUV@03").find(s[0]) != std::string_view::npos;
    out.push_back({std::string(s), vowel, stress});
  }
  return out;
}

TEST(EnglishSounds, AWordIsWhatEnglishCanSay) {
  const std::pair<std::vector<EnglishSound>, const char*> cases[] = {
      {sounds({"h", "'a", "r", "t", "m", "a", "n"}), "h'A@tman"},         // ar before a consonant
      {sounds({"h", "'E", "r", "t", "s"}), "h'3:ts"},                     // er, ir, ur all "ur"
      {sounds({"b", "'0", "r", "d", "@"}), "b'o@d@"},                     // or
      {sounds({"s", "'i:", "r"}), "s'i@"},                                // eer at the end
      {sounds({"k", "a", "r", "'I", "l"}), "kar'Il"},                    // r before a vowel stays
      {sounds({"t", "I", "m", "I", "r", "j", "'A:", "z"}), "tImIrj'A:z"}, // and before the y of a vowel
      {sounds({"d", "@", "l", "'A:", "m", "b", "r"}), "d@l'A:mbr@"},    // -bruh
      {sounds({"p", "r", "'a", "n", "t", "l"}), "pr'ant@L"},             // -tul
      {sounds({"k", "'a", "s", "s", "i:"}), "k'asi:"},                    // a doubled consonant once
      {sounds({"r", "'eI", "o"}), "r'eI;o"},                              // two vowels apart
      {sounds({"a", "r", "m", "'i:", "n", "j", "s", "k", "i"}), "A@m'i:nski"},  // no y between consonants
      {sounds({"d", "'u:", "m", "0", "N", "t"}), "d'u:m0nt"},             // ng only before k and g
      {sounds({"b", "'a", "n", "k"}), "b'aNk"},                          // n before k as English says it
      {sounds({"+a", "b", "@", "l", "'i:"}), ",ab@l'i:"},                // stress marks before their vowels
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(spelledWord(input), expected);
}

}  // namespace

}  // namespace parlomat
