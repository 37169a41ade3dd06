#include "tool/respelling.h"

#include <cctype>
#include <vector>

namespace parlomat {

namespace {

struct Sound {
  std::string_view phoneme;
  std::string_view open;    // spelling at the end of a syllable
  std::string_view closed;  // spelling before a consonant of the same syllable
  bool vowel;
  bool checked;  // a short vowel that keeps the next consonant (KLAV-, not KLA-)
};

// espeak-ng's English phonemes, longest first so that "aI@" wins over "aI".
const Sound kSounds[] = {
    {"aI@", "ire", "ire", true, false}, {"aU@", "owr", "owr", true, false}, {"i@3", "eer", "eer", true, false},
    {"A@", "ar", "ar", true, false},    {"A:", "ah", "ah", true, false},    {"O@", "or", "or", true, false},
    {"O:", "aw", "aw", true, false},    {"o@", "or", "or", true, false},    {"e@", "air", "air", true, false},
    {"eI", "ay", "ay", true, false},    {"aI", "y", "y", true, false},      {"aU", "ow", "ow", true, false},
    {"oU", "oh", "oh", true, false},    {"OI", "oy", "oy", true, false},    {"i@", "eer", "eer", true, false},
    {"U@", "oor", "oor", true, false},  {"u:", "oo", "oo", true, false},    {"i:", "ee", "ee", true, false},
    {"3:", "ur", "ur", true, false},    {"@L", "ul", "ul", true, false},    {"aa", "a", "a", true, true},
    {"a#", "uh", "u", true, false},     {"tS", "ch", "ch", false, false},   {"dZ", "j", "j", false, false},
    {"a", "a", "a", true, true},        {"A", "ah", "ah", true, false},     {"E", "e", "e", true, true},
    {"e", "e", "e", true, true},       {"I", "ih", "i", true, true},       {"i", "ee", "ee", true, false},
    {"0", "o", "o", true, true},        {"O", "aw", "aw", true, false},     {"o", "oh", "oh", true, false},
    {"U", "uu", "uu", true, true},      {"u", "oo", "oo", true, false},     {"V", "uh", "u", true, true},
    {"@", "uh", "u", true, false},      {"3", "ur", "ur", true, false},     {"T", "th", "th", false, false},
    {"D", "dh", "dh", false, false},    {"S", "sh", "sh", false, false},    {"Z", "zh", "zh", false, false},
    {"N", "ng", "ng", false, false},    {"j", "y", "y", false, false},      {"x", "kh", "kh", false, false},
    {"p", "p", "p", false, false},      {"b", "b", "b", false, false},      {"t", "t", "t", false, false},
    {"d", "d", "d", false, false},      {"k", "k", "k", false, false},      {"g", "g", "g", false, false},
    {"f", "f", "f", false, false},      {"v", "v", "v", false, false},      {"s", "s", "s", false, false},
    {"z", "z", "z", false, false},      {"h", "h", "h", false, false},      {"m", "m", "m", false, false},
    {"n", "n", "n", false, false},      {"l", "l", "l", false, false},      {"r", "r", "r", false, false},
    {"w", "w", "w", false, false},
};

enum class Stress { none, primary, secondary };

struct Token {
  const Sound* sound;
  Stress stress;  // vowels only
};

const Sound& soundOf(std::string_view phoneme) {
  for (const Sound& sound : kSounds) {
    if (sound.phoneme == phoneme) return sound;
  }
  return kSounds[0];
}

std::vector<Token> tokens(std::string_view word) {
  std::vector<Token> out;
  Stress pending = Stress::none;
  size_t at = 0;
  while (at < word.size()) {
    if (word[at] == '\'' || word[at] == ',') {
      pending = word[at] == '\'' ? Stress::primary : Stress::secondary;
      ++at;
      continue;
    }
    const Sound* found = nullptr;
    for (const Sound& sound : kSounds) {
      if (word.substr(at, sound.phoneme.size()) == sound.phoneme) {
        found = &sound;
        break;
      }
    }
    if (found == nullptr) {
      ++at;  // a mark, a variant number, a pause
      continue;
    }
    at += found->phoneme.size();
    // Unstressed, i@ is ee and uh (WIL-ee-umz, prom-un-TOR-ee-um), not the "eer" of "weird".
    if (found->phoneme == "i@" && pending == Stress::none) {
      out.push_back({&soundOf("i"), Stress::none});
      out.push_back({&soundOf("@"), Stress::none});
      continue;
    }
    out.push_back({found, found->vowel ? pending : Stress::none});
    if (found->vowel) pending = Stress::none;
  }
  return out;
}

// Whether two consonants may begin an English syllable: a stop and r or l
// (KLAY-), or a consonant and the y of "cue" (a-LYEKH-in, not al-YEKH-in).
bool startsAnOnset(const Sound& first, const Sound& second) {
  std::string_view stops = "pbtdkgfT";
  bool dental = first.phoneme == "t" || first.phoneme == "d" || first.phoneme == "T";
  bool stop = stops.find(first.phoneme) != std::string_view::npos && first.phoneme.size() == 1;
  if (second.phoneme == "j") return first.phoneme != "j" && first.phoneme != "w";
  // s before a stop or a sonorant begins one (zhoo-KOF-skee), and so does
  // German sh (EYEN-shtyn).
  if (first.phoneme == "s") return std::string_view("ptkmnlw").find(second.phoneme) != std::string_view::npos;
  if (first.phoneme == "S") return std::string_view("tpmnlrv").find(second.phoneme) != std::string_view::npos;
  return stop && (second.phoneme == "r" || (second.phoneme == "l" && !dental));
}

struct Syllable {
  std::string text;
  Stress stress = Stress::none;
};

std::string spelledSyllable(const std::vector<Token>& list, size_t begin, size_t end) {
  std::string out;
  for (size_t i = begin; i < end; ++i) {
    const Sound& sound = *list[i].sound;
    if (sound.phoneme == "r" && !out.empty() && out.back() == 'r') continue;  // "air", not "airr"
    bool closed = false;
    for (size_t j = i + 1; j < end; ++j) closed = closed || !list[j].sound->vowel;
    // "eye" alone (MEE-dee-eye), "y" after a consonant (JY-nus), "ai" after y (BOH-yai).
    bool afterY = i > begin && list[i - 1].sound->phoneme == "j";
    out += sound.phoneme == "aI" && i == begin ? std::string_view("eye")
           : sound.phoneme == "aI" && afterY   ? std::string_view("ai")
           : closed                            ? sound.closed
                                               : sound.open;
  }
  return out;
}

// One word's sounds, its vowels and where each syllable begins.
struct Syllables {
  std::vector<Token> list;
  std::vector<size_t> nuclei;
  std::vector<size_t> starts;  // one a nucleus
};

Syllables syllablesOf(std::string_view word) {
  Syllables out;
  out.list = tokens(word);
  const std::vector<Token>& list = out.list;
  std::vector<size_t>& nuclei = out.nuclei;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].sound->vowel) nuclei.push_back(i);
  }
  if (nuclei.empty()) return out;
  // Consonants between two vowels go to the second as far as English lets
  // a syllable begin with them, but a short stressed vowel keeps one.
  std::vector<size_t>& starts = out.starts;
  starts.push_back(0);
  for (size_t k = 0; k + 1 < nuclei.size(); ++k) {
    size_t first = nuclei[k] + 1;
    size_t count = nuclei[k + 1] - first;
    size_t onset = count == 0 ? 0 : 1;
    if (count >= 2 && startsAnOnset(*list[nuclei[k + 1] - 2].sound, *list[nuclei[k + 1] - 1].sound)) onset = 2;
    // ts and ds stay together: BOLTS-mahn, not BOLT-sman.
    bool afterT = count >= 3 && std::string_view("td").find(list[nuclei[k + 1] - 3].sound->phoneme) != std::string_view::npos;
    if (onset == 2 && list[nuclei[k + 1] - 2].sound->phoneme == "s" && afterT) onset = 1;
    const Token& vowel = list[nuclei[k]];
    bool keeps = vowel.sound->checked && vowel.stress != Stress::none;
    if (keeps && onset == count && count > 0) --onset;
    // No English syllable begins with ng: SHRUR-ding-ur.
    if (onset > 0 && list[nuclei[k + 1] - onset].sound->phoneme == "N") --onset;
    starts.push_back(nuclei[k + 1] - onset);
  }
  return out;
}

std::string wordRespelling(std::string_view word) {
  Syllables syllables = syllablesOf(word);
  const std::vector<Token>& list = syllables.list;
  const std::vector<size_t>& nuclei = syllables.nuclei;
  const std::vector<size_t>& starts = syllables.starts;
  std::string out;
  for (size_t k = 0; k < starts.size(); ++k) {
    size_t end = k + 1 < starts.size() ? starts[k + 1] : list.size();
    size_t begin = starts[k];
    // LAIR-um, not LAIR-rum: the r already sounds in the vowel before.
    if (!out.empty() && (out.back() == 'r' || out.back() == 'R') && begin < end && list[begin].sound->phoneme == "r") ++begin;
    std::string text = spelledSyllable(list, begin, end);
    if (list[nuclei[k]].stress == Stress::primary) {
      for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!out.empty()) out += '-';
    out += text;
  }
  return out;
}

}  // namespace

std::vector<StressedOnset> stressedOnsets(std::string_view word) {
  Syllables syllables = syllablesOf(word);
  std::vector<StressedOnset> out;
  for (size_t k = 0; k < syllables.nuclei.size(); ++k) {
    const Token& vowel = syllables.list[syllables.nuclei[k]];
    if (vowel.stress == Stress::none) continue;
    StressedOnset onset{vowel.stress == Stress::primary, {}};
    for (size_t i = syllables.starts[k]; i < syllables.nuclei[k]; ++i) {
      onset.consonants.push_back(syllables.list[i].sound->phoneme);
    }
    out.push_back(onset);
  }
  return out;
}

std::string respelling(std::string_view phonemes) {
  std::string out;
  while (!phonemes.empty()) {
    size_t space = phonemes.find(' ');
    std::string word = wordRespelling(phonemes.substr(0, space));
    phonemes = space == std::string_view::npos ? std::string_view() : phonemes.substr(space + 1);
    if (word.empty()) continue;
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

}  // namespace parlomat
