#include "tool/russian_names.h"

#include <cctype>
#include <vector>

#include "tool/english_sounds.h"

namespace parlomat {

namespace {

struct Spelling {
  std::string_view latin;
  std::string_view cyrillic;
};

// Longest first, so that shch wins over sh, kh over k, ya over y.
constexpr Spelling kLatin[] = {
    {"shch", "щ"}, {"kh", "х"}, {"zh", "ж"}, {"ts", "ц"}, {"ch", "ч"}, {"sh", "ш"}, {"ya", "я"},
    {"yu", "ю"},   {"ye", "е"}, {"yo", "ё"}, {"a", "а"},  {"b", "б"},  {"v", "в"},  {"g", "г"},
    {"d", "д"},    {"e", "е"},  {"z", "з"},  {"i", "и"},  {"k", "к"},  {"l", "л"},  {"m", "м"},
    {"n", "н"},    {"o", "о"},  {"p", "п"},  {"r", "р"},  {"s", "с"},  {"t", "т"},  {"u", "у"},
    {"f", "ф"},    {"h", "х"},  {"c", "ц"},  {"w", "в"},  {"j", "й"},  {"q", "к"},  {"'", "ь"},
};

enum class Kind { vowel, consonant, sign };

struct Letter {
  std::string_view cyrillic;
  Kind kind;
  std::string_view sound;  // consonants: the English phoneme; vowels: a e i o u y (y is ы)
  bool glide;              // я ю ё: a vowel with a y before it
};

constexpr Letter kCyrillic[] = {
    {"а", Kind::vowel, "a", false},     {"е", Kind::vowel, "e", false},     {"ё", Kind::vowel, "o", true},
    {"и", Kind::vowel, "i", false},     {"о", Kind::vowel, "o", false},     {"у", Kind::vowel, "u", false},
    {"ы", Kind::vowel, "y", false},     {"э", Kind::vowel, "e", false},     {"ю", Kind::vowel, "u", true},
    {"я", Kind::vowel, "a", true},      {"б", Kind::consonant, "b", false}, {"в", Kind::consonant, "v", false},
    {"г", Kind::consonant, "g", false}, {"д", Kind::consonant, "d", false}, {"ж", Kind::consonant, "Z", false},
    {"з", Kind::consonant, "z", false}, {"й", Kind::consonant, "j", false}, {"к", Kind::consonant, "k", false},
    {"л", Kind::consonant, "l", false}, {"м", Kind::consonant, "m", false}, {"н", Kind::consonant, "n", false},
    {"п", Kind::consonant, "p", false}, {"р", Kind::consonant, "r", false}, {"с", Kind::consonant, "s", false},
    {"т", Kind::consonant, "t", false}, {"ф", Kind::consonant, "f", false}, {"х", Kind::consonant, "x", false},
    {"ц", Kind::consonant, "ts", false}, {"ч", Kind::consonant, "tS", false}, {"ш", Kind::consonant, "S", false},
    {"щ", Kind::consonant, "StS", false}, {"ь", Kind::sign, "", false},    {"ъ", Kind::sign, "", false},
};

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The letters of a Cyrillic word, capitals as small ones.
bool letters(std::string_view word, std::vector<Letter>& out) {
  out.clear();
  while (!word.empty()) {
    std::string small(word.substr(0, 2));
    auto second = static_cast<unsigned char>(small.size() == 2 ? small[1] : 0);
    if (small[0] == '\xD0' && second >= 0x90 && second <= 0x9F) small[1] = char(second + 0x20);   // А-П
    if (small[0] == '\xD0' && second >= 0xA0 && second <= 0xAF) small = {'\xD1', char(second - 0x20)};  // Р-Я
    if (small == "\xD0\x81") small = "ё";
    const Letter* found = nullptr;
    for (const Letter& letter : kCyrillic) {
      if (found == nullptr && small == letter.cyrillic) found = &letter;
    }
    if (found == nullptr) return false;
    out.push_back(*found);
    word.remove_prefix(2);
  }
  return true;
}

bool isVoiceless(std::string_view sound) {
  for (std::string_view s : {"p", "f", "k", "t", "s", "S", "x", "ts", "tS", "StS"}) {
    if (sound == s) return true;
  }
  return false;
}

// A voiced consonant before a voiceless one or at the end sounds voiceless:
// Popov pa-POF, Zhukovskiy zhoo-KOF-skee.
std::string devoiced(const std::vector<Letter>& list, size_t i) {
  static const std::pair<std::string_view, std::string_view> kPairs[] = {
      {"b", "p"}, {"v", "f"}, {"g", "k"}, {"d", "t"}, {"z", "s"}, {"Z", "S"}};
  size_t next = i + 1;
  while (next < list.size() && list[next].kind == Kind::sign) ++next;
  bool beforeVoiceless = next == list.size() || (list[next].kind == Kind::consonant && isVoiceless(list[next].sound));
  for (const auto& [voiced, voiceless] : kPairs) {
    if (list[i].sound == voiced && beforeVoiceless) return std::string(voiceless);
  }
  return std::string(list[i].sound);
}

// Two consonants or more close a syllable, but a stop and r or l begin
// the next (Obruchev oh-BROO-chef); one closes it at the end.
bool closedAfter(const std::vector<Letter>& list, size_t i) {
  std::vector<std::string_view> consonants;
  size_t j = i + 1;
  for (; j < list.size() && list[j].kind != Kind::vowel; ++j) {
    if (list[j].kind == Kind::consonant) consonants.push_back(list[j].sound);
  }
  if (j == list.size()) return !consonants.empty();
  bool onset = consonants.size() == 2 && std::string_view("pbtdkgfv").find(consonants[0]) != std::string_view::npos &&
               consonants[0].size() == 1 && (consonants[1] == "r" || consonants[1] == "l");
  return consonants.size() >= 2 && !onset;
}

// и or ы at the end, or before a last й (-iy, -yy): "ee".
bool endsTheWord(const std::vector<Letter>& list, size_t i) {
  return i + 1 == list.size() || (i + 2 == list.size() && list[i + 1].sound == "j");
}

// English vowels: a stressed is ah, unstressed uh but in a first closed or
// initial syllable; o is oh when open, o when closed; e is e, before a
// vowel ay, and uh when unstressed and open.
std::string vowelSound(const std::vector<Letter>& list, size_t i, bool stressed, bool first) {
  std::string_view v = list[i].sound;
  bool closed = closedAfter(list, i);
  bool beforeVowel = i + 1 < list.size() && list[i + 1].kind == Kind::vowel;
  if (v == "a") return stressed ? "A:" : first && (i == 0 || closed) ? "a" : "@";
  if (v == "o") return closed ? "0" : "oU";
  if (v == "e") return stressed ? (beforeVowel ? "eI" : "E") : closed ? "E" : "@";
  if (v == "i") return stressed ? "i:" : endsTheWord(list, i) || beforeVowel ? "i" : "I";
  if (v == "u") return "u:";
  return endsTheWord(list, i) ? "i" : "I";  // ы
}

// The consonants that stay hard before е, so no y is heard after them.
bool hardConsonant(std::string_view sound) { return sound == "Z" || sound == "S" || sound == "ts" || sound == "j"; }

// й after a vowel makes one sound with it: ay, ey, oy; after и and ы at the
// end it is not heard (Tsiolkovskiy ...skee).
bool joinShortI(std::vector<EnglishSound>& sounds, bool atEnd) {
  if (sounds.empty() || !sounds.back().vowel) return false;
  std::string& vowel = sounds.back().phoneme;
  if (vowel == "A:" || vowel == "a" || vowel == "@") {
    vowel = "aI";
  } else if (vowel == "E" || vowel == "eI") {
    vowel = "eI";
  } else if (vowel == "0" || vowel == "oU") {
    vowel = "OI";
  } else {
    return atEnd && (vowel == "i" || vowel == "I" || vowel == "i:");
  }
  return true;
}

}  // namespace

bool cyrillicSpelling(std::string_view latin, std::string& cyrillic) {
  std::string lower;
  for (char c : latin) lower += char(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = lower;
  cyrillic.clear();
  bool afterVowel = false;
  while (!rest.empty()) {
    // y before a consonant or the end: й after a vowel (Kleymenov, -iy), else ы (Krylov, Malyy).
    bool lonelyY = rest[0] == 'y' && (rest.size() == 1 || std::string_view("aueo").find(rest[1]) == std::string_view::npos);
    if (lonelyY) {
      cyrillic += afterVowel ? "й" : "ы";
      afterVowel = !afterVowel;
      rest.remove_prefix(1);
      continue;
    }
    const Spelling* found = nullptr;
    for (const Spelling& spelling : kLatin) {
      if (found == nullptr && startsWith(rest, spelling.latin)) found = &spelling;
    }
    if (found == nullptr) return false;
    cyrillic += found->cyrillic;
    afterVowel = std::string_view("аеёиоуыэюя").find(found->cyrillic) != std::string_view::npos;
    rest.remove_prefix(found->latin.size());
  }
  return true;
}

size_t russianVowelCount(std::string_view cyrillic) {
  std::vector<Letter> list;
  size_t count = 0;
  if (letters(cyrillic, list)) {
    for (const Letter& letter : list) count += letter.kind == Kind::vowel ? 1 : 0;
  }
  return count;
}

bool russianPhonemes(std::string_view cyrillic, size_t stressed, std::string& phonemes) {
  std::vector<Letter> list;
  if (!letters(cyrillic, list) || stressed >= russianVowelCount(cyrillic)) return false;
  std::vector<EnglishSound> sounds;
  size_t vowel = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Letter& letter = list[i];
    const Letter* before = i > 0 ? &list[i - 1] : nullptr;
    if (letter.kind == Kind::sign) {
      // Il'in IL-yin; before я, ю, ё the y is the vowel's own.
      bool beforeVowel = i + 1 < list.size() && list[i + 1].kind == Kind::vowel && !list[i + 1].glide;
      if (beforeVowel) sounds.push_back({"j", false, VowelStress::none});
      continue;
    }
    if (letter.kind == Kind::consonant) {
      if (letter.sound == "j" && joinShortI(sounds, i + 1 == list.size())) continue;
      sounds.push_back({devoiced(list, i), false, VowelStress::none});
      continue;
    }
    bool isStressed = vowel == stressed;
    // е after a vowel is ye (Isaev ee-SAH-yef); stressed after a soft
    // consonant it keeps the consonant's y (a-LYEKH-in).
    bool afterVowel = before != nullptr && before->kind == Kind::vowel;
    bool softBefore = before != nullptr && before->kind == Kind::consonant && !hardConsonant(before->sound);
    bool yeSound = letter.sound == "e" && letter.cyrillic == "е" && (afterVowel || (isStressed && softBefore));
    if (letter.glide || yeSound) sounds.push_back({"j", false, VowelStress::none});
    sounds.push_back({vowelSound(list, i, isStressed, vowel == 0), true,
                      isStressed ? VowelStress::primary : VowelStress::none});
    ++vowel;
  }
  phonemes = spelledWord(sounds);
  return true;
}

}  // namespace parlomat
