#include "tool/pronunciations.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "tool/phonemes_command.h"
#include "tool/speech.h"

namespace parlomat {

namespace {

PronunciationTable shippedTable() {
  PronunciationTable table;
  std::string error;
  EXPECT_TRUE(loadPronunciations(defaultPronunciationsPath(), table, error)) << error;
  return table;
}

std::string spoken(std::string_view text, bool ipa = false) {
  std::string phonemes;
  std::string error;
  EXPECT_TRUE(spokenPhonemes(text, ipa, phonemes, error)) << error;
  return phonemes;
}

TEST(Pronunciations, TheTableIsReadLineByLine) {
  PronunciationTable table;
  std::string error;
  ASSERT_TRUE(parsePronunciations("# comment\n\nMare\tm'A:reI\r\n  Mons \t m'0nz\n", table, error))
      << error;
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].word, "Mare");
  EXPECT_EQ(table.entries[0].phonemes, "m'A:reI");
  EXPECT_EQ(table.entries[1].word, "Mons");
  EXPECT_EQ(table.entries[1].phonemes, "m'0nz");

  const char* bad[] = {"Mare\n", "Mare\t\n", "Two words\tx\n", "Mare\tm]]x\n", "\tm'A:reI\n"};
  for (const char* text : bad) {
    EXPECT_FALSE(parsePronunciations(std::string("Mons\tm'0nz\n") + text, table, error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
  EXPECT_FALSE(loadPronunciations("no-such-table.tsv", table, error));
}

TEST(Pronunciations, WholeWordsAreReplacedWhateverTheirLetterCase) {
  PronunciationTable table;
  std::string error;
  ASSERT_TRUE(parsePronunciations("Mare\tm'A:reI\nRima\tr'i:m@\n", table, error));
  const std::pair<const char*, const char*> cases[] = {
      {"Mare Imbrium", "[[m'A:reI]] Imbrium"},
      {"MARE", "[[m'A:reI]]"},
      {"Rima Mare-Rima", "[[r'i:m@]] [[m'A:reI]]-[[r'i:m@]]"},
      {"Maremma Rimae", "Maremma Rimae"},      // not whole words
      {"Marès", "Marès"},
      {"Catena [[x]]", "Catena ((x))"},       // a name opens no phoneme input
  };
  for (const auto& [name, input] : cases) EXPECT_EQ(speechInput(table, name), input) << name;
}

TEST(Pronunciations, LinkingMarksAreNotPhonemes) {
  EXPECT_TRUE(samePhonemes("oUs'i:@n@s", "oUs'i:;@n@s"));
  EXPECT_FALSE(samePhonemes("m'A:reI", "m'e@"));
  EXPECT_FALSE(samePhonemes("m'A:reI", "m'A:re"));
}

// espeak-ng reads "Mare" as the English word; the table makes it MAH-ray.
TEST(Pronunciations, MareIsMahRayNotTheEnglishWord) {
  std::string error;
  ASSERT_TRUE(startSpeech("en", error)) << error;
  PronunciationTable table = shippedTable();
  EXPECT_EQ(spoken("Mare"), "m'e@");
  EXPECT_EQ(spoken(speechInput(table, "Mare")), "m'A:reI");
  EXPECT_EQ(spoken(speechInput(table, "Mare"), true), "mˈɑːɹeɪ");
  EXPECT_EQ(spoken(speechInput(table, "Mare Imbrium")).substr(0, 8), "m'A:reI ");
}

TEST(Pronunciations, EveryTableWordComesOutWithTheTablesPhonemesInBothVoices) {
  PronunciationTable table = shippedTable();
  ASSERT_GE(table.entries.size(), 14u);
  for (const char* voice : {"en", "en-us"}) {
    std::string error;
    ASSERT_TRUE(startSpeech(voice, error)) << error;
    std::vector<TableCheck> checks;
    ASSERT_TRUE(checkTable(table, checks, error)) << error;
    ASSERT_EQ(checks.size(), table.entries.size());
    for (const TableCheck& check : checks) {
      EXPECT_TRUE(check.matches) << voice << " " << check.entry.word << ": table "
                                 << check.entry.phonemes << ", spoken " << check.spoken;
    }
  }
}

TEST(Pronunciations, TheLatinFeatureWordsAreAllInTheTable) {
  PronunciationTable table = shippedTable();
  for (const char* word : {"Mare", "Maria", "Sinus", "Lacus", "Mons", "Montes", "Promontorium",
                           "Dorsum", "Dorsa", "Vallis", "Rupes", "Rima", "Rimae", "Catena"}) {
    EXPECT_NE(speechInput(table, word), word) << word;
  }
}

TEST(Pronunciations, AWordTheTableGetsWrongIsReported) {
  std::string error;
  ASSERT_TRUE(startSpeech("en", error)) << error;
  PronunciationTable table;
  // English has "A:" but no "A": espeak-ng stops reading the phonemes there.
  ASSERT_TRUE(parsePronunciations("Mare\tm'A:reI\nVallis\tvAl'Is\n", table, error));
  std::vector<TableCheck> checks;
  ASSERT_TRUE(checkTable(table, checks, error)) << error;
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_TRUE(checks[0].matches);
  EXPECT_FALSE(checks[1].matches) << checks[1].spoken;
}

}  // namespace

}  // namespace parlomat
