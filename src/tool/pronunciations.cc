#include "tool/pronunciations.h"

#include <algorithm>
#include <cctype>

#include "tool/data_folder.h"
#include "tool/latin_rules.h"
#include "tool/table_lines.h"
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
  return forEachTableLine(text, error, [&](std::string_view word, std::string_view phonemes, std::string& why) {
    bool plainPhonemes = !phonemes.empty() && phonemes.find_first_of("[]") == std::string_view::npos;
    if (word.empty() || !plainPhonemes) {
      why = "expected one word, a tab and its phonemes";
    } else if (!std::all_of(word.begin(), word.end(), isWordByte)) {
      // Names are looked up word by word, split at every other character.
      why = "\"" + std::string(word) + "\" can never match: a word is letters, digits and apostrophes";
    } else {
      table.entries.push_back({std::string(word), std::string(phonemes)});
    }
  });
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

std::string voicedKey(std::string_view name, std::string_view word) {
  return std::string(name) + '\t' + std::string(word);
}

std::vector<std::string_view> nameWords(std::string_view name) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < name.size()) {
    size_t end = at;
    while (end < name.size() && isWordByte(name[end])) ++end;
    if (end > at) words.push_back(name.substr(at, end - at));
    at = std::max(end, at + 1);
  }
  return words;
}

bool tableOrRulesRead(const PronunciationTable& table, std::string_view word) {
  std::string ruled;
  return lookUp(table, word) != nullptr || (table.latinRules && latinPhonemes(word, ruled));
}

namespace {

// A run of a name: a word with the phonemes it is read by ("" when it is
// left to espeak-ng's English rules), or what lies between words.
struct Piece {
  std::string_view text;
  bool word = false;
  std::string phonemes;
};

bool startsWithVowel(const Piece& piece) {
  std::string_view sound = piece.phonemes.empty() ? piece.text : std::string_view(piece.phonemes);
  size_t first = sound.find_first_not_of("',%=");
  if (first == std::string_view::npos) return false;
  auto c = static_cast<unsigned char>(sound[first]);
  return c >= 0x80 || std::string_view("aeiouAEIOUV@03&").find(char(c)) != std::string_view::npos;
}

bool endsWithVowel(const Piece& piece) {
  if (piece.phonemes.empty()) {
    char last = char(std::tolower(static_cast<unsigned char>(piece.text.back())));
    return std::string_view("aeiouyr").find(last) != std::string_view::npos;
  }
  return std::string_view("bdfghjklmnprstvwxzDLNSTZ").find(piece.phonemes.back()) == std::string_view::npos;
}

// espeak-ng links a word ending in a vowel to one beginning with a vowel
// by an r ("Rima Euler" REE-mur OY-lur); a glottal stop, which English
// puts there anyway, keeps them apart.
bool needsStop(const std::vector<Piece>& pieces, size_t i) {
  return i + 2 < pieces.size() && pieces[i + 1].text == " " && pieces[i + 2].word && endsWithVowel(pieces[i]) &&
         startsWithVowel(pieces[i + 2]);
}

}  // namespace

NameReading readingOf(const PronunciationTable& table, std::string_view name) {
  NameReading reading;
  reading.language = languageOf(table.languages, name);
  // What decided: a voice over the English rules over the Latin rules over the tables.
  enum Decided { kTable, kLatin, kEnglish, kVoice } decided = kTable;
  std::vector<Piece> pieces;
  bool bracketed = false;
  size_t at = 0;
  while (at < name.size()) {
    size_t end = at;
    bool word = isWordByte(name[at]);
    while (end < name.size() && isWordByte(name[end]) == word) ++end;
    Piece piece{name.substr(at, end - at), word, {}};
    at = end;
    if (!word) {
      bracketed = piece.text.find('(') != std::string_view::npos ||
                  (bracketed && piece.text.find(')') == std::string_view::npos);
      pieces.push_back(piece);
      continue;
    }
    auto voiced = bracketed ? table.voiced.end() : table.voiced.find(voicedKey(name, piece.text));
    if (const Pronunciation* entry = lookUp(table, piece.text)) {
      piece.phonemes = entry->phonemes;
    } else if (table.latinRules && latinPhonemes(piece.text, piece.phonemes)) {
      decided = std::max(decided, kLatin);
    } else if (voiced != table.voiced.end()) {
      piece.phonemes = voiced->second;
      decided = kVoice;
    } else if (piece.text.size() > 1) {
      decided = std::max(decided, kEnglish);
    }
    pieces.push_back(piece);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    std::string& out = reading.input;
    if (!piece.word) {
      for (char c : piece.text) out += c == '[' ? '(' : c == ']' ? ')' : c;
    } else if (piece.phonemes.empty()) {
      out += std::string(piece.text) + (needsStop(pieces, i) ? "[[_!]]" : "");
    } else {
      // espeak-ng drops phonemes that follow a bracket, a slash or a quote at once.
      if (!out.empty() && out.back() != ' ' && out.back() != '-') out += ' ';
      out += "[[" + piece.phonemes + (needsStop(pieces, i) ? "_!" : "") + "]]";
    }
  }
  const char* kNames[] = {"table", "la", "en"};
  reading.decidedBy = decided == kVoice ? reading.language : kNames[decided];
  return reading;
}

std::string speechInput(const PronunciationTable& table, std::string_view name) { return readingOf(table, name).input; }

bool samePhonemes(std::string_view phonemes, std::string_view spoken) {
  return comparable(phonemes) == comparable(spoken);
}

}  // namespace parlomat
