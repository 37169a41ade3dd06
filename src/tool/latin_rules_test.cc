#include "tool/latin_rules.h"

#include <gtest/gtest.h>

#include "tool/name_list.h"
#include "tool/pronunciations.h"
#include "tool/speech.h"

namespace parlomat {

namespace {

// Names as English-speaking astronomers say them, each showing a rule.
TEST(LatinRules, KnownNamesComeOutAsAstronomersSayThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"Copernicus", "koUp'3:nIk@s"},          // light penult: stress two back
      {"Hipparchus", "hIp'A@k@s"},             // heavy penult; Greek ch is k
      {"Aristarchus", ",arIst'A@k@s"},         // and a secondary stress first
      {"Ptolemaeus", "t,0l@m'i:;@s"},          // -aeus is EE-us; silent p
      {"Clavius", "kl'eIvi;@s"},               // -ius: stress before, long a
      {"Theophilus", "Ti;'0fIl@s"},            // short o before a light syllable
      {"Longomontanus", "l,0Ng@m0nt'eIn@s"},   // -anus
      {"Langrenus", "laNgr'i:n@s"},            // -enus
      {"Procellarum", "pr,0sEl'e@r@m"},        // -arum
      {"Somniorum", "s,0mni;'o@r@m"},          // -orum
      {"Euclides", "ju:kl'aIdi:z"},            // -ides
      {"Menelaus", "m,En@l'eI;@s"},            // Greek -aus is two vowels
      {"Serenitatis", "s,Er@nIt'eItIs"},       // -atis
      {"Nubium", "nj'u:bi;@m"},                // long u is "yoo"
      {"Lucretius", "lu:kr'i:Si;@s"},          // but not after r; -tius is shee-us
      {"Medii", "m'i:di;aI"},                  // -ii
      {"Xenophanes", "zIn'0f@ni:z"},           // x at the start is z; -es
  };
  for (const auto& [word, expected] : cases) {
    std::string phonemes;
    EXPECT_TRUE(latinPhonemes(word, phonemes)) << word;
    EXPECT_EQ(phonemes, expected) << word;
  }
}

TEST(LatinRules, NamesFromOtherLanguagesAreLeftToEspeak) {
  for (const char* word : {"Kepler", "Schickard", "Descartes", "Greaves", "Galois", "Hayes", "Heinsius",
                           "Maupertuis", "Deslandres", "Wilkins", "Agnes", "Tycho", "Mädler", "Yangel'",
                           "Mare", "us", "RNII", ""}) {
    std::string phonemes = "unchanged";
    EXPECT_FALSE(latinPhonemes(word, phonemes)) << word << ": " << phonemes;
    EXPECT_EQ(phonemes, "unchanged");
  }
}

// Every demo name the rules reach is spoken with the rules' phonemes:
// espeak-ng reads none of them differently or drops a phoneme it lacks.
TEST(LatinRules, EspeakSaysTheRulesPhonemesAsWritten) {
  std::string error;
  ASSERT_EQ(startSpeech("en"), Status::Ok);
  std::vector<std::string> names;
  ASSERT_EQ(readNameList(std::string(PARLOMAT_DATA) + "/moon-names.txt", names), Status::Ok);
  PronunciationTable rulesOnly;
  rulesOnly.latinRules = true;
  for (const std::string& name : names) {
    for (size_t at = 0, end = 0; at < name.size(); at = end + 1) {
      end = std::min(name.find(' ', at), name.size());
      std::string word = name.substr(at, end - at);
      std::string phonemes;
      if (!latinPhonemes(word, phonemes)) continue;
      std::string spoken;
      ASSERT_EQ(spokenPhonemes(speechInput(rulesOnly, word), false, spoken), Status::Ok);
      EXPECT_TRUE(samePhonemes(phonemes, spoken)) << word << ": rules " << phonemes << ", spoken " << spoken;
    }
  }
}

}  // namespace

}  // namespace parlomat
