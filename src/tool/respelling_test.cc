#include "tool/respelling.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

TEST(Respelling, SyllablesAreHyphenatedAndTheStressedOneCapitalised) {
  const std::pair<const char*, const char*> cases[] = {
      {"koUp'3:nIk@s", "koh-PUR-nih-kus"},
      {"kl'eIvi;@s", "KLAY-vee-us"},                    // linked vowels are two syllables
      {"t,0l@m'i:;@s", "tol-uh-MEE-us"},                // secondary stress stays small
      {"pr,0sEl'e@r@m", "pros-e-LAIR-um"},
      {"s,0mni;'o@r@m", "som-nee-OR-um"},               // r not written twice
      {"m'i:di;aI", "MEE-dee-eye"},                     // "eye" alone, "y" after a consonant
      {"m@dZ'aIn@s", "muh-JY-nus"},
      {"S'IkA@t", "SHIK-art"},                          // a short stressed vowel keeps a consonant
      {"'aIdl3", "EYED-lur"},                           // no syllable begins with dl
      {"m'A:reI 'Imbri;@m", "MAH-ray IM-bree-um"},      // words apart
      {"m'e@r- Imbr'I2;@m", "MAIR im-BRIH-um"},         // marks and variant numbers passed over
      {"kr'ISn@", "KRISH-nuh"},
      {"'", ""},
  };
  for (const auto& [phonemes, expected] : cases) EXPECT_EQ(respelling(phonemes), expected) << phonemes;
}

}  // namespace

}  // namespace parlomat
