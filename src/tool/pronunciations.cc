#include "tool/pronunciations.h"

#include <cctype>

#include "tool/data_folder.h"
#include "tool/latin_rules.h"
#include "tool/tool_files.h"

namespace parlomat {

namespace {

bool isWordByte(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalnum(byte) || c == '\'';
}

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

const Pronunciation* lookUp(const PronunciationTable& table, std::string_view word) {
  for (const Pronunciation& entry : table.entries) {
    if (sameWord(entry.word, word)) return &entry;
  }
  return nullptr;
}

// The phonemes without the ';' espeak-ng prints where it links two vowels,
// and with the American voice's own renderings of a phoneme taken back:
// t between vowels as a flap (t#), schwa before r as r-coloured (3r), the
// vowel of "lot" before r as that of "north" (O:r).
std::string comparable(std::string_view phonemes) {
  std::string out;
  for (size_t i = 0; i < phonemes.size(); ++i) {
    std::string_view rest = phonemes.substr(i);
    if (rest[0] == ';') continue;
    if (rest.substr(0, 2) == "t#") {
      out += 't';
      ++i;
    } else if (rest.substr(0, 2) == "3r") {
      out += "@r";
      ++i;
    } else if (rest.substr(0, 3) == "O:r") {
      out += "0r";
      i += 2;
    } else {
      out += rest[0];
    }
  }
  return out;
}

}  // namespace

std::filesystem::path defaultPronunciationsPath() { return dataFolder() / "pronunciations.tsv"; }

std::filesystem::path defaultNamePronunciationsPath() {
  return defaultPronunciationsPath().parent_path() / "name-pronunciations.tsv";
}

bool parsePronunciations(std::string_view text, PronunciationTable& table, std::string& error) {
  table.entries.clear();
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string_view word = trimmed(line.substr(0, tab));
    std::string_view phonemes =
        tab == std::string_view::npos ? std::string_view() : trimmed(line.substr(tab + 1));
    bool oneWord = !word.empty() && word.find(' ') == std::string_view::npos;
    bool plainPhonemes = !phonemes.empty() && phonemes.find_first_of("[]") == std::string_view::npos;
    if (!oneWord || !plainPhonemes) {
      error = "line " + std::to_string(lineNumber) + ": expected one word, a tab and its phonemes";
      return false;
    }
    table.entries.push_back({std::string(word), std::string(phonemes)});
  }
  return true;
}

bool loadPronunciations(const std::filesystem::path& path, PronunciationTable& table,
                        std::string& error) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) {
    error = read.toString();
    return false;
  }
  if (parsePronunciations(text, table, error)) return true;
  error = path.string() + ": " + error;
  return false;
}

std::vector<std::filesystem::path> pronunciationPaths(std::string_view list) {
  std::vector<std::filesystem::path> paths;
  while (!list.empty()) {
    size_t colon = list.find(':');
    if (colon != 0) paths.emplace_back(list.substr(0, colon));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return paths;
}

bool loadPronunciationTables(const std::vector<std::filesystem::path>& paths, PronunciationTable& table,
                             std::string& error) {
  std::vector<std::filesystem::path> shipped = {defaultPronunciationsPath(), defaultNamePronunciationsPath()};
  table.entries.clear();
  for (const std::filesystem::path& path : paths.empty() ? shipped : paths) {
    PronunciationTable one;
    if (!loadPronunciations(path, one, error)) return false;
    table.entries.insert(table.entries.end(), one.entries.begin(), one.entries.end());
  }
  return true;
}

std::string speechInput(const PronunciationTable& table, std::string_view name) {
  std::string out;
  size_t at = 0;
  while (at < name.size()) {
    if (!isWordByte(name[at])) {
      char c = name[at++];
      out += c == '[' ? '(' : c == ']' ? ')' : c;
      continue;
    }
    size_t end = at;
    while (end < name.size() && isWordByte(name[end])) ++end;
    std::string_view word = name.substr(at, end - at);
    std::string ruled;
    if (const Pronunciation* entry = lookUp(table, word)) {
      out += "[[" + entry->phonemes + "]]";
    } else if (table.latinRules && latinPhonemes(word, ruled)) {
      out += "[[" + ruled + "]]";
    } else {
      out += word;
    }
    at = end;
  }
  return out;
}

bool samePhonemes(std::string_view phonemes, std::string_view spoken) {
  return comparable(phonemes) == comparable(spoken);
}

}  // namespace parlomat
