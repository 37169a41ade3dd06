/*
 * Works out which language a lunar name's namesake belongs to, from two tab-separated files in the
 * data folder: spelling rules and a table of names the rules place wrongly. loadNameLanguages
 * reads the rules file first and then the names file into one NameLanguages. Both parsers check
 * each code against the fixed kLanguages list. languageAnswers strips a leading feature word and
 * collects every table line for the namesake. It then tries the rules in order against each
 * lower-cased word and stops at the first match. languageOf and voiceSpellingOf read those
 * answers, with the table taking precedence.
 */
#include "tool/name_languages.h"

#include <cctype>

#include "tool/data_folder.h"
#include "tool/table_lines.h"
#include "tool/tool_files.h"

namespace parlomat {

namespace {

// The voices that read names in Latin letters (Russian ones are spelt back
// in Cyrillic first); the others' names go to the English rules.
constexpr KnownLanguage kLanguages[] = {
    {"en", ""},   {"la", ""},   {"ru", "ru"}, {"pl", "pl"}, {"cs", "cs"}, {"sk", "sk"}, {"hu", "hu"},
    {"it", "it"}, {"es", "es"}, {"pt", "pt"}, {"fr", "fr"}, {"de", "de"}, {"nl", "nl"}, {"sv", "sv"},
    {"da", "da"}, {"nb", "nb"}, {"fi", "fi"}, {"hr", "hr"}, {"sr", "sr"}, {"sl", "sl"}, {"ro", "ro"},
    {"el", ""},   {"ar", ""},   {"fa", ""},   {"he", ""},   {"hi", ""},   {"zh", ""},   {"ja", ""},
    {"hy", ""},   {"ka", ""},   {"tr", ""},   {"sw", ""},   {"haw", ""},
};

// namesakeOf compares these case-sensitively against the whole first word, so "Maremma" and a
// lower-case "mare imbrium" keep their first word.
constexpr std::string_view kFeatureWords[] = {
    "Mare",  "Maria", "Sinus", "Lacus", "Palus", "Oceanus", "Mons",  "Montes",   "Promontorium",
    "Dorsum", "Dorsa", "Vallis", "Rupes", "Rima", "Rimae",   "Catena", "Planitia", "Statio",
};

// validPattern compares a pattern with this copy, so any letter that tolower changes makes the
// pattern invalid.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Sizes must match before the byte-by-byte case-folded compare, so "SCHMIDT" equals "Schmidt" but
// "Schmidt " does not.
bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The words of a namesake, lower case: apart at spaces, hyphens and brackets.
std::vector<std::string> words(std::string_view namesake) {
  // Runs of separators add no empty words: "Engel'gardt (Engelhardt)" gives engel'gardt and
  // engelhardt. Apostrophes stay inside a word so that the "'." rule can see them.
  std::vector<std::string> out;
  std::string word;
  for (char c : namesake) {
    if (c == ' ' || c == '-' || c == '(' || c == ')') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += char(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

// Every byte of a multi-byte UTF-8 character counts as a letter, so an apostrophe beside an
// accented or Cyrillic letter still counts as being between letters.
bool isLetter(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalpha(byte);
}

// "'." is checked before the anchors, and its apostrophe needs a letter on both sides. "artem'ev"
// matches at the m'e, and so does "d'arsonval", which is why a "^d'" rule must come first to claim
// it.
bool matches(std::string_view pattern, std::string_view word) {
  if (pattern == "'.") {
    for (size_t i = 1; i + 1 < word.size(); ++i) {
      if (word[i] == '\'' && isLetter(word[i - 1]) && isLetter(word[i + 1])) return true;
    }
    return false;
  }
  // With both anchors the word must equal the core: "^van$" takes "van" but not "vanadium". A word
  // shorter than the core is cut to its whole self by substr and so cannot equal it.
  bool atStart = pattern.front() == '^';
  bool atEnd = pattern.back() == '$';
  std::string_view core = pattern.substr(atStart ? 1 : 0, pattern.size() - (atStart ? 1 : 0) - (atEnd ? 1 : 0));
  if (atStart && atEnd) return word == core;
  if (atStart) return word.substr(0, core.size()) == core;
  if (atEnd) return word.size() >= core.size() && word.substr(word.size() - core.size()) == core;
  return word.find(core) != std::string_view::npos;
}

// One leading ^ and one trailing $ are allowed. What remains must be non-empty, hold no space, tab
// or further anchor, and be lower case. This refuses "OV$", "^$" and "v ov$".
bool validPattern(std::string_view pattern) {
  std::string_view core = pattern;
  if (!core.empty() && core.front() == '^') core.remove_prefix(1);
  if (!core.empty() && core.back() == '$') core.remove_suffix(1);
  return !core.empty() && core.find_first_of(" \t^$") == std::string_view::npos && lowered(core) == core;
}

// A read failure's message is used as it is, while a parse error gets the file's path put in front
// of it.
bool loadOne(const std::filesystem::path& path, NameLanguages& languages, bool rules, std::string& error) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) {
    error = read.toString();
    return false;
  }
  bool parsed = rules ? parseLanguageRules(text, languages.rules, error)
                      : parseNameLanguages(text, languages.names, error);
  if (!parsed) error = path.string() + ": " + error;
  return parsed;
}

}  // namespace

// A linear scan of a static array, so the returned pointer stays valid for the whole program; it
// is null for any code not listed.
const KnownLanguage* knownLanguage(std::string_view code) {
  for (const KnownLanguage& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

std::filesystem::path defaultLanguageRulesPath() { return dataFolder() / "language-rules.tsv"; }
std::filesystem::path defaultNameLanguagesPath() { return dataFolder() / "name-languages.tsv"; }

// The vector is cleared first, so a call replaces earlier rules rather than adding to them. The
// lambda sets why only for a bad line and otherwise appends the rule.
bool parseLanguageRules(std::string_view text, std::vector<LanguageRule>& rules, std::string& error) {
  rules.clear();
  return forEachTableLine(text, error, [&](std::string_view first, std::string_view second, std::string& why) {
    if (knownLanguage(first) == nullptr) {
      why = "\"" + std::string(first) + "\" is no language the tool knows";
    } else if (!validPattern(second)) {
      why = "expected a language, a tab and a spelling in lower case (ov$, ^zh, kh)";
    } else {
      rules.push_back({std::string(first), std::string(second)});
    }
  });
}

// second holds everything after the first tab, so it is split again at the next one.
// "Kovalevskaya\tru\tКовале́вская" gives language "ru" and that spelling, and with no second tab
// the spelling is empty. Trailing spaces after the language are trimmed.
bool parseNameLanguages(std::string_view text, std::vector<NameLanguage>& names, std::string& error) {
  names.clear();
  return forEachTableLine(text, error, [&](std::string_view first, std::string_view second, std::string& why) {
    size_t tab = second.find('\t');
    std::string_view language = second.substr(0, tab);
    std::string_view spelling = tab == std::string_view::npos ? std::string_view() : second.substr(tab + 1);
    while (!language.empty() && language.back() == ' ') language.remove_suffix(1);
    if (first.empty() || language.empty()) {
      why = "expected a name, a tab and a language";
    } else if (knownLanguage(language) == nullptr) {
      why = "\"" + std::string(language) + "\" is no language the tool knows";
    } else if (spelling.find_first_of(" \t") != std::string_view::npos) {
      why = "a spelling for the voice is one word";
    } else {
      names.push_back({std::string(first), std::string(language), std::string(spelling)});
    }
  });
}

// The && means the names file is not read when the rules file fails, and error then names the
// rules file.
bool loadNameLanguages(NameLanguages& languages, std::string& error) {
  return loadOne(defaultLanguageRulesPath(), languages, true, error) &&
         loadOne(defaultNameLanguagesPath(), languages, false, error);
}

// Only the text before the first space is tested, and only one feature word is removed; a name
// with no space, such as "Mons", comes back whole.
std::string_view namesakeOf(std::string_view name) {
  size_t space = name.find(' ');
  if (space == std::string_view::npos) return name;
  for (std::string_view word : kFeatureWords) {
    if (name.substr(0, space) == word) return name.substr(space + 1);
  }
  return name;
}

// Every matching table line is kept so that duplicates can be seen. Rules form the outer loop, so
// rule order decides over word order when two words match different rules.
LanguageAnswers languageAnswers(const NameLanguages& languages, std::string_view name) {
  LanguageAnswers answers;
  std::string_view namesake = namesakeOf(name);
  for (const NameLanguage& entry : languages.names) {
    if (sameText(entry.namesake, namesake)) answers.table.push_back(entry.language);
  }
  std::vector<std::string> list = words(namesake);
  for (const LanguageRule& rule : languages.rules) {
    for (const std::string& word : list) {
      if (matches(rule.pattern, word)) {
        answers.rule = rule.language;
        return answers;
      }
    }
  }
  return answers;
}

std::string languageOf(const NameLanguages& languages, std::string_view name) {
  LanguageAnswers answers = languageAnswers(languages, name);
  return answers.table.empty() ? answers.rule : answers.table.front();
}

// The first table line for the namesake decides, even when its spelling is empty.
std::string voiceSpellingOf(const NameLanguages& languages, std::string_view name) {
  for (const NameLanguage& entry : languages.names) {
    if (sameText(entry.namesake, namesakeOf(name))) return entry.spelling;
  }
  return {};
}

// With no separator, find gives npos and substr returns the whole namesake.
std::string_view firstWordOf(std::string_view namesake) {
  size_t end = namesake.find_first_of(" -()");
  return namesake.substr(0, end);
}

}  // namespace parlomat
