/*
 * Tests the pronunciation tables: how they are parsed and refused, how speechInput swaps whole
 * words for [[phonemes]] regardless of ASCII case, and the order of the tables, then the Latin
 * rules, then espeak-ng's English. It also tests how samePhonemes accepts linking marks and
 * American renderings. The tests that speak first start an espeak-ng voice with startSpeech. They
 * then compare what that voice actually says, through spokenPhonemes or checkTable, with the
 * tables that shippedTable loads. Each speaking test starts its own voice, so none depends on the
 * voice another test left running.
 */
#include "tool/pronunciations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include "temp_folder.h"
#include "tool/name_list.h"
#include "tool/phonemes_command.h"
#include "tool/speech.h"

namespace parlomat {

namespace {

// An empty path list means the shipped word and name tables. A failed load is recorded as a test
// failure, and the table is still returned.
PronunciationTable shippedTable() {
  PronunciationTable table;
  std::string error;
  EXPECT_TRUE(loadPronunciationTables({}, table, error)) << error;
  return table;
}

// Returns the phonemes the running voice would speak for `text`: espeak-ng's own notation, or IPA
// when `ipa` is set. A non-Ok status fails the test, but the string is still returned.
std::string spoken(std::string_view text, bool ipa = false) {
  std::string phonemes;
  std::string error;
  EXPECT_EQ(spokenPhonemes(text, ipa, phonemes), Status::Ok);
  return phonemes;
}

TEST(Pronunciations, TheTableIsReadLineByLine) {
  PronunciationTable table;
  std::string error;
  // The input covers each form the parser must accept: a '#' comment, a blank line, a CRLF ending,
  // and spaces around the tab. All of these must be trimmed away so that exactly two clean entries
  // remain.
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
  // A missing file is a failure, not an empty table.
  EXPECT_FALSE(loadPronunciations("no-such-table.tsv", table, error));
}

// Names are looked up word by word, split at every character that is not a
// letter, a digit or an apostrophe: a table word with one can never match,
// and the table says so instead of passing it.
TEST(Pronunciations, AWordThatCanNeverMatchIsRefused) {
  PronunciationTable table;
  std::string error;
  // Each word holds a '.', '-' or '/', and nameWords splits names at those characters, so no name
  // could ever present the word whole.
  for (const char* word : {"St.", "Gay-Lussac", "H.G.", "a/b"}) {
    EXPECT_FALSE(parsePronunciations(std::string("Mons\tm'0nz\n") + word + "\tx\n", table, error)) << word;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("can never match"), std::string::npos) << error;
  }
  // Apostrophes are word characters, so both a trailing one ("Anders'") and an inner one ("O'Day")
  // are accepted.
  EXPECT_TRUE(parsePronunciations("Anders'\t'and3z\nO'Day\toUd'eI\n", table, error)) << error;
}

// A table saved with a byte-order mark: the mark is not part of its first
// word, which is found as any other.
TEST(Pronunciations, AByteOrderMarkIsNotPartOfTheFirstWord) {
  PronunciationTable table;
  std::string error;
  // The mark's escapes and the text are split into two literals because 'C' is a hex digit:
  // written as one literal, "\xBFC" would be read as a single longer escape.
  ASSERT_TRUE(parsePronunciations("\xEF\xBB\xBF" "Clavius\tkl'A:vi;@s\nTycho\tt'aIkoU\n", table, error)) << error;
  // If the mark stayed on the first word, "Clavius" would not match its entry and would pass
  // through unchanged.
  EXPECT_EQ(speechInput(table, "Clavius"), "[[kl'A:vi;@s]]");
}

TEST(Pronunciations, WholeWordsAreReplacedWhateverTheirLetterCase) {
  PronunciationTable table;
  std::string error;
  ASSERT_TRUE(parsePronunciations("Mare\tm'A:reI\nRima\tr'i:m@\n", table, error));
  // "Mare-Rima" splits at the hyphen and keeps it, with both parts replaced. "Maremma" only begins
  // with "Mare", so it is not replaced. "Marès" must not be taken for "Mare" even though they
  // share their first letters.
  const std::pair<const char*, const char*> cases[] = {
      {"Mare Nubium", "[[m'A:reI]] Nubium"},
      {"MARE", "[[m'A:reI]]"},
      {"Rima Mare-Rima", "[[r'i:m@]] [[m'A:reI]]-[[r'i:m@]]"},
      {"Maremma Rimae", "Maremma Rimae"},      // not whole words
      {"Marès", "Marès"},
      {"Catena [[x]]", "Catena ((x))"},       // a name opens no phoneme input
  };
  for (const auto& [name, input] : cases) EXPECT_EQ(speechInput(table, name), input) << name;
}

TEST(Pronunciations, LinkingMarksAndAmericanRenderingsAreNotDifferences) {
  // Each case gives the table's phonemes, espeak-ng's rendering, and whether samePhonemes must
  // call them equal. The false cases keep the allowances narrow: 3: is not schwa, and O: counts as
  // 0 only before r.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"oUs'i:@n@s", "oUs'i:;@n@s", true},
      {"pIt'eIt@s", "pIt'eIt#@s", true},       // flapped t
      {"n'Ekt@rIs", "n'Ekt3rIs", true},        // r-coloured schwa
      {"h'0r@ks", "h'O:r@ks", true},           // "lot" before r
      {"m'A:reI", "m'e@", false},
      {"m'A:reI", "m'A:re", false},
      {"k'3:t", "k'@t", false},                // 3: is not schwa
      {"h'0t", "h'O:t", false},                // only before r
  };
  for (const auto& [table, spoken, same] : cases) {
    EXPECT_EQ(samePhonemes(table, spoken), same) << table << " / " << spoken;
  }
}

TEST(Pronunciations, TablesAreListedWithColonsAndTheFirstToListAWordWins) {
  TempFolder temp;
  writeFileBytes("a.tsv", "Clavius\tkl'A:vi@s\n");
  writeFileBytes("b.tsv", "Clavius\tkl'eIvi@s\nTycho\tt'aIkoU\n");
  EXPECT_EQ(pronunciationPaths("a.tsv:b.tsv"), (std::vector<std::filesystem::path>{"a.tsv", "b.tsv"}));
  // Empty pieces, whether between two colons or after the last one, are dropped rather than
  // becoming empty paths.
  EXPECT_EQ(pronunciationPaths("a.tsv::b.tsv:"), (std::vector<std::filesystem::path>{"a.tsv", "b.tsv"}));
  EXPECT_TRUE(pronunciationPaths("").empty());
  PronunciationTable table;
  std::string error;
  ASSERT_TRUE(loadPronunciationTables({"a.tsv", "b.tsv"}, table, error)) << error;
  // a.tsv is listed first, so its Clavius beats the one in b.tsv, while Tycho, listed only in
  // b.tsv, is still found.
  EXPECT_EQ(speechInput(table, "Clavius Tycho"), "[[kl'A:vi@s]] [[t'aIkoU]]");
  EXPECT_FALSE(loadPronunciationTables({"a.tsv", "missing.tsv"}, table, error));
  EXPECT_NE(error.find("missing.tsv"), std::string::npos) << error;
}

TEST(Pronunciations, WordsNoTableListsGoThroughTheLatinRulesWhenAsked) {
  PronunciationTable table;
  std::string error;
  ASSERT_TRUE(parsePronunciations("Mare\tm'A:reI\nPitatus\tpIt'eIt@s\n", table, error));
  // With latinRules off, any word the table lacks reaches espeak-ng unchanged.
  EXPECT_EQ(speechInput(table, "Clavius Kepler"), "Clavius Kepler");
  table.latinRules = true;
  // "Clavius" and "Nubium" go through the Latin rules, and "Kepler" is left for espeak-ng.
  // "Pitatus" takes the table's phonemes even with the rules on.
  const std::pair<const char*, const char*> cases[] = {
      {"Clavius Kepler", "[[kl'eIvi;@s]] Kepler"},
      {"Pitatus", "[[pIt'eIt@s]]"},                   // the table wins
      {"Mare Nubium", "[[m'A:reI]] [[nj'u:bi;@m]]"},
  };
  for (const auto& [name, input] : cases) EXPECT_EQ(speechInput(table, name), input) << name;
}

// espeak-ng reads "Mare" as the English word; the table makes it MAH-ray.
TEST(Pronunciations, MareIsMahRayNotTheEnglishWord) {
  std::string error;
  ASSERT_EQ(startSpeech("en"), Status::Ok);
  PronunciationTable table = shippedTable();
  EXPECT_EQ(spoken("Mare"), "m'e@");
  EXPECT_EQ(spoken(speechInput(table, "Mare")), "m'A:reI");
  EXPECT_EQ(spoken(speechInput(table, "Mare"), true), "mˈɑːɹeɪ");
  // The first eight characters are the seven of "m'A:reI" plus the space. Only the first word is
  // checked, so Nubium's rendering is left free.
  EXPECT_EQ(spoken(speechInput(table, "Mare Nubium")).substr(0, 8), "m'A:reI ");
}

TEST(Pronunciations, EveryTableEntryComesOutWithTheTablesPhonemesInBothVoices) {
  PronunciationTable table = shippedTable();
  // Checking under both voices is what samePhonemes's allowances for t#, 3r and O:r exist to
  // support.
  for (const char* voice : {"en", "en-us"}) {
    std::string error;
    ASSERT_EQ(startSpeech(voice), Status::Ok);
    std::vector<TableCheck> checks;
    ASSERT_TRUE(checkTable(table, checks, error)) << error;
    // There must be one check per entry, so no entry is skipped.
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
    // An input equal to the bare word means nothing replaced it.
    EXPECT_NE(speechInput(table, word), word) << word;
  }
}

// The name table serves the most-observed features whole: a word of theirs
// it lacks would fall back to rules. A word both tables list is a dead line.
TEST(Pronunciations, EveryWordOfTheMostObservedNamesIsInOneTableOnly) {
  PronunciationTable table = shippedTable();
  std::vector<std::string> names;
  std::string error;
  ASSERT_EQ(readNameList(std::filesystem::path(PARLOMAT_DATA) / "observed-names.txt", names), Status::Ok);
  for (const std::string& name : names) {
    std::string input = speechInput(table, name);
    // On either marker, `inside` records whether it was an opening one. The ++i, together with the
    // loop's own increment, skips both characters. For example, "[[m'A:reI]] Nubium" leaves "
    // Nubium".
    std::string outside;  // what is left outside [[ ]]
    bool inside = false;
    for (size_t i = 0; i < input.size(); ++i) {
      if (input.compare(i, 2, "[[") == 0 || input.compare(i, 2, "]]") == 0) {
        inside = input[i] == '[';
        ++i;
      } else if (!inside) {
        outside += input[i];
      }
    }
    // Left out: spaces, hyphens, commas and single letters (Hyginus A, W. Bond).
    std::string letters;
    for (size_t i = 0; i < outside.size(); ++i) {
      bool single = std::isalpha(static_cast<unsigned char>(outside[i])) &&
                    (i == 0 || !std::isalpha(static_cast<unsigned char>(outside[i - 1]))) &&
                    (i + 1 == outside.size() || !std::isalpha(static_cast<unsigned char>(outside[i + 1])));
      // Dots are dropped as well, for initials such as the "W." in "W. Bond".
      if (!single && outside[i] != ' ' && outside[i] != '-' && outside[i] != ',' && outside[i] != '.') letters += outside[i];
    }
    EXPECT_EQ(letters, "") << name << " is said by rule: " << input;
  }
  PronunciationTable words;
  PronunciationTable whole;
  // The two shipped tables are loaded separately to see which one lists each word.
  ASSERT_TRUE(loadPronunciations(defaultPronunciationsPath(), words, error)) << error;
  ASSERT_TRUE(loadPronunciations(defaultNamePronunciationsPath(), whole, error)) << error;
  for (const Pronunciation& entry : whole.entries) {
    // A whole-name entry must pass through the word table unchanged, meaning the word table does
    // not list it.
    EXPECT_EQ(speechInput(words, entry.word), entry.word) << entry.word << " is in both tables";
    // If a word is listed twice with different phonemes, this check fails for one of its two
    // entries.
    EXPECT_EQ(speechInput(whole, entry.word), "[[" + entry.phonemes + "]]") << entry.word << " is listed twice";
  }
}

TEST(Pronunciations, AWordTheTableGetsWrongIsReported) {
  std::string error;
  ASSERT_EQ(startSpeech("en"), Status::Ok);
  PronunciationTable table;
  // English has "A:" but no "A": espeak-ng stops reading the phonemes there.
  ASSERT_TRUE(parsePronunciations("Mare\tm'A:reI\nVallis\tvAl'Is\n", table, error));
  std::vector<TableCheck> checks;
  ASSERT_TRUE(checkTable(table, checks, error)) << error;
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_TRUE(checks[0].matches);
  // This relies on checks coming back in entry order, so that checks[1] is "Vallis".
  EXPECT_FALSE(checks[1].matches) << checks[1].spoken;
}

}  // namespace

}  // namespace parlomat
