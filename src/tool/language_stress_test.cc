#include "tool/language_stress.h"

#include <gtest/gtest.h>

#include <tuple>

namespace parlomat {

namespace {

// What each language's espeak-ng voice gives (phoneme names apart by
// spaces) and the English reading made of it: the voice's stress, English
// vowels, the language's key sounds.
TEST(LanguageStress, AVoicesReadingBecomesEnglishWithItsStressAndKeySounds) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"it", "Amici", "a m 'i tS I", "A:m'i:tSi"},                      // c before i as ch
      {"it", "Abetti", "a b 'e t: I", "A:b'Eti"},                       // a doubled t closes the syllable
      {"it", "Palmieri", "p a l m i ; 'E R I", "palmj'Eri"},           // an unstressed i before a vowel glides
      {"es", "Cajal", "k a x 'a l", "kA:h'A:l"},                        // Spanish j as h
      {"es", "Garavito", "g a * a B 'i t o", "gA:rA:v'i:toU"},          // v where the word has v
      {"es", "Balboa", "b a l B 'o a", "balb'oU;@"},                    // and b where it has b
      {"es", "Cinco", "T 'i N k o", "s'i:NkoU"},                        // Spanish z and soft c as s
      {"nl", "Huygens", "h 'y i Q @ n s", "h'OIg@ns"},                  // ui as oy
      {"nl", "Nijland", "n 'EI l A n t", "n'aIlant"},                   // ij as "eye"
      {"nl", "Woltjer", "v# 'O l t ; @ r", "v'0ltj3"},                  // tj
      {"pl", "Wróblewski", "v R u b l 'E _ f s k i", "vru:bl'Efski"},   // w as v, penultimate stress
      {"pl", "Armiński", "a R m 'i n^ s k i", "A@m'i:nski"},            // ń before a consonant as n
      {"pl", "Sniadecki", "S ; n^ ; a d 'E t s k i", "SnjA:d'Etski"},
      {"cs", "Bečvář", "b 'e tS v a: R^", "b'EtSvA@Z"},                 // ř as r and zh, long á
      {"cs", "Anděl", "'a n J e l", "'A:ndjEl"},
      {"de", "Fischer", "f 'I S 3", "f'IS3"},                           // short vowels stay short
      {"de", "Weber", "v 'e: b 3", "v'eIb3"},                           // long ones long
      {"de", "Einstein", "_! 'aI n S t ,aI n", "'aInSt,aIn"},
      {"de", "Schröter", "S r 'Y: t 3", "Sr'3:t3"},                     // ö as ur
      {"fr", "Ampère", "A~ p 'E r", "A:mp'e@"},                         // nasal a, e before r as "air"
      {"fr", "Puiseux", "p y i z 'Y", "pwiz'3:"},                       // u before a vowel as w
      {"fr", "Delambre", "d @ l 'A~ b r", "d@l'A:mbr@"},                // -bruh
      {"hu", "Bolyai", "b 'o j A i", "b'oUjaI"},                        // a and i as one sound
      {"da", "Egede", "'e g @- D @-", "'Eg@d@"},                        // the Danish short e is a vowel
  };
  for (const auto& [language, word, voiced, expected] : cases) {
    std::string phonemes;
    EXPECT_TRUE(englishFromVoice(language, word, voiced, phonemes)) << word;
    EXPECT_EQ(phonemes, expected) << word;
  }
}

TEST(LanguageStress, AReadingTheRulesCannotMakeIsLeftToEnglish) {
  const std::tuple<const char*, const char*> cases[] = {
      {"fr", "(en) b 'eI l i (fr)"},   // the voice reads Bailly as English
      {"it", "a m i tS I"},            // no stress
      {"de", "k 'a Xx t"},             // a phoneme the rules do not know
      {"de", ""},
  };
  for (const auto& [language, voiced] : cases) {
    std::string phonemes = "unchanged";
    EXPECT_FALSE(englishFromVoice(language, "Word", voiced, phonemes)) << voiced;
    EXPECT_EQ(phonemes, "unchanged");
  }
}

TEST(LanguageStress, TheStressedVowelIsCountedAsTheVoiceSaysIt) {
  const std::tuple<const char*, size_t, size_t> cases[] = {
      {"k V v a l ; 'e f s k V ja", 2, 5},   // Kovalevskaya: a soft l, ja one vowel
      {"k @- r y l 'o f", 1, 2},             // Krylov: no vowel beside r
      {"m; i n d; i l ; 'e j i f", 2, 4},    // Mendeleev: soft consonants
      {"a l ; 'e x i n_", 1, 3},             // Alekhin: a pause after the last phoneme
  };
  for (const auto& [voiced, stressed, vowels] : cases) {
    size_t at = 99;
    size_t count = 99;
    EXPECT_TRUE(voiceStress(voiced, at, count)) << voiced;
    EXPECT_EQ(at, stressed) << voiced;
    EXPECT_EQ(count, vowels) << voiced;
  }
  size_t at = 0;
  size_t count = 0;
  EXPECT_FALSE(voiceStress("k a r", at, count));
}

}  // namespace

}  // namespace parlomat
