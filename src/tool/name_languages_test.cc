/*
 * Tests the parsing, pattern matching and feature-word stripping on small inline tables, then
 * checks the shipped data files against the demo name list. parsed builds a NameLanguages from
 * given text and shipped loads the data-folder files. demoNames reads moon-names.txt. The helpers
 * report failures through EXPECT, so a failing load still lets each test run on whatever was read.
 */
#include "tool/name_languages.h"

#include <gtest/gtest.h>

#include <set>

#include "temp_folder.h"
#include "tool/name_list.h"

namespace parlomat {

namespace {

// Both parses share one error string; a failure in either shows that parser's message.
NameLanguages parsed(std::string_view rules, std::string_view names) {
  NameLanguages languages;
  std::string error;
  EXPECT_TRUE(parseLanguageRules(rules, languages.rules, error)) << error;
  EXPECT_TRUE(parseNameLanguages(names, languages.names, error)) << error;
  return languages;
}

NameLanguages shipped() {
  NameLanguages languages;
  std::string error;
  EXPECT_TRUE(loadNameLanguages(languages, error)) << error;
  return languages;
}

std::vector<std::string> demoNames() {
  std::vector<std::string> names;
  std::string error;
  EXPECT_EQ(readNameList(std::string(PARLOMAT_DATA) + "/moon-names.txt", names), Status::Ok);
  return names;
}

TEST(NameLanguages, TheFirstRuleThatMatchesAWordDecidesAndTheTableWinsOverRules) {
  // The rule order matters here: ^d' sits before '. so D'Arsonval is French, and sch sits before
  // i$. The table's Schmidt line overrides the sch rule's German.
  NameLanguages languages = parsed(
      "fr\t^d'\nru\t'.\nru\tov$\nru\t^zh\nnl\t^van$\nde\tsch\nit\ti$\n# a comment\n\n",
      "Schmidt\tnl\nKovalevskaya\tru\tКовале́вская\n");
  // Traces: "Vanadium" fails ^van$ and ends in m, so no rule matches and the answer is "". "Rima
  // Amici" loses Rima and matches i$. "Rima Schmidt" takes the table's nl over sch.
  const std::pair<const char*, const char*> cases[] = {
      {"Krylov", "ru"},           {"Zhukovskiy", "ru"},       {"KRYLOV", "ru"},           // ASCII case ignored
      {"Artem'ev", "ru"},         {"D'Arsonval", "fr"},       // ^d' comes before the soft sign
      {"Van Biesbroeck", "nl"},   {"Vanadium", ""},           // a whole word only
      {"Amici", "it"},            {"Schickard", "de"},        {"Bischoff", "de"},         // anywhere
      {"Rima Amici", "it"},       {"Rima Schmidt", "nl"},     {"SCHMIDT", "nl"},          // the table, by the namesake
      {"Kovalevskaya", "ru"},     {"Adams", ""},
  };
  for (const auto& [name, language] : cases) EXPECT_EQ(languageOf(languages, name), language) << name;
  EXPECT_EQ(voiceSpellingOf(languages, "Kovalevskaya"), "Ковале́вская");
  EXPECT_EQ(voiceSpellingOf(languages, "Krylov"), "");
}

// "Van de Graaff" keeps Van because it is no feature word, and "Maremma" keeps its whole name
// because only a whole first word is compared.
TEST(NameLanguages, ANamesakeIsTheNameWithoutItsFeatureWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"Rima Euler", "Euler"},         {"Mare Imbrium", "Imbrium"},   {"Montes Apenninus", "Apenninus"},
      {"Catena Abulfeda", "Abulfeda"}, {"Maremma", "Maremma"},        {"Mons", "Mons"},
      {"Van de Graaff", "Van de Graaff"},
  };
  for (const auto& [name, namesake] : cases) EXPECT_EQ(namesakeOf(name), namesake) << name;
  EXPECT_EQ(firstWordOf("Engel'gardt (Engelhardt)"), "Engel'gardt");
  EXPECT_EQ(firstWordOf("Gay-Lussac"), "Gay");
}

TEST(NameLanguages, ABadLineIsRefusedWithItsNumber) {
  std::vector<LanguageRule> rules;
  std::vector<NameLanguage> names;
  std::string error;
  for (const char* bad : {"xx\tov$\n", "ru\n", "ru\tOV$\n", "ru\t^$\n", "ru\tv ov$\n"}) {
    EXPECT_FALSE(parseLanguageRules(std::string("ru\tov$\n") + bad, rules, error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad << ": " << error;
  }
  // The cases are a missing tab, an unknown language, an empty name and a voice spelling of two
  // words.
  for (const char* bad : {"Krylov\n", "Krylov\txx\n", "\tru\n", "Krylov\tru\tКры лов\n"}) {
    EXPECT_FALSE(parseNameLanguages(std::string("Popov\tru\n") + bad, names, error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad << ": " << error;
  }
  // The three bytes are the UTF-8 byte-order mark; the first namesake must come out without them.
  ASSERT_TRUE(parseNameLanguages("\xEF\xBB\xBFPopov\tru\n", names, error)) << error;
  EXPECT_EQ(names.front().namesake, "Popov") << "a byte-order mark is not part of the first name";
}

// Every name of the demo gets one language: from the table, which lists a
// name once, or else from the rules; none is left to no language at all.
TEST(NameLanguages, EveryDemoNameHasOneLanguage) {
  NameLanguages languages = shipped();
  for (const std::string& name : demoNames()) {
    LanguageAnswers answers = languageAnswers(languages, name);
    // A name matched by two table lines would make languageOf's pick depend on line order.
    EXPECT_LE(answers.table.size(), 1u) << name << " is in the table more than once";
    EXPECT_FALSE(answers.table.empty() && answers.rule.empty()) << name << " has no language";
  }
}

// A table line is there to set what the rules get wrong: one that only
// repeats the rules, or names no demo name, is a dead or mistyped line.
TEST(NameLanguages, EveryTableLineChangesTheAnswerForADemoName) {
  NameLanguages languages = shipped();
  std::set<std::string> namesakes;
  for (const std::string& name : demoNames()) namesakes.emplace(namesakeOf(name));
  // A copy with its table cleared gives the rules' own answer for each table line's namesake.
  NameLanguages rulesOnly = languages;
  rulesOnly.names.clear();
  for (const NameLanguage& entry : languages.names) {
    // The table stores namesakes, so it is checked against namesakes of the demo names, not the
    // full names.
    EXPECT_EQ(namesakes.count(entry.namesake), 1u) << entry.namesake << " is no demo name";
    bool sameAsRules = languageOf(rulesOnly, entry.namesake) == entry.language;
    // A line that agrees with the rules still earns its place when it carries a spelling for the
    // voice.
    EXPECT_FALSE(sameAsRules && entry.spelling.empty()) << entry.namesake << " repeats the rules";
  }
}

}  // namespace

}  // namespace parlomat
