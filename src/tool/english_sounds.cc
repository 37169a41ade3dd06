#include "tool/english_sounds.h"

namespace parlomat {

namespace {

// The vowel a vowel becomes before r and a consonant: "" when it stays.
std::string_view withR(const std::string& vowel) {
  static const std::pair<std::string_view, std::string_view> kBeforeR[] = {
      {"a", "A@"},  {"A:", "A@"}, {"E", "3:"},  {"I", "3:"},  {"i", "3:"},   {"@", "3"},  {"V", "3:"},
      {"0", "o@"},  {"oU", "o@"}, {"O:", "o@"}, {"u:", "U@"}, {"U", "U@"},   {"i:", "i@"}, {"eI", "e@"},
      {"aI", "aI@"}, {"aU", "aU@"}, {"3:", "3:"}, {"3", "3"},   {"e@", "e@"}, {"A@", "A@"}, {"o@", "o@"},
      {"i@", "i@"},  {"U@", "U@"},
  };
  for (const auto& [plain, coloured] : kBeforeR) {
    if (vowel == plain) return coloured;
  }
  return {};
}

// A consonant, but not the y of a vowel after it (Timiryazev tih-mih-RYAH-zef).
bool consonantAt(const std::vector<EnglishSound>& sounds, size_t i) {
  if (i >= sounds.size() || sounds[i].vowel) return false;
  return sounds[i].phoneme != "j" || i + 1 == sounds.size() || !sounds[i + 1].vowel;
}

void takeInR(std::vector<EnglishSound>& sounds) {
  for (size_t i = 0; i + 1 < sounds.size(); ++i) {
    bool rThenConsonant = sounds[i + 1].phoneme == "r" && (i + 2 == sounds.size() || consonantAt(sounds, i + 2));
    if (!sounds[i].vowel || !rThenConsonant || withR(sounds[i].phoneme).empty()) continue;
    sounds[i].phoneme = std::string(withR(sounds[i].phoneme));
    sounds.erase(sounds.begin() + long(i) + 1);
  }
}

// -mbr as -mbruh, -ndtl as -ndtul: English says no syllable without a vowel.
void voiceTheEnd(std::vector<EnglishSound>& sounds) {
  size_t n = sounds.size();
  if (n < 2 || sounds[n - 2].vowel || sounds[n - 1].vowel) return;
  if (sounds[n - 1].phoneme == "r") sounds.push_back({"@", true, VowelStress::none});
  if (sounds[n - 1].phoneme == "l" && sounds[n - 2].phoneme != "r") sounds[n - 1] = {"@L", true, VowelStress::none};
}

// What English cannot say after a consonant: a y before another consonant
// or at the end (Armiński ar-MEEN-skee); and n before k or g is ng, ng
// before another consonant n, as English says them.
void sayableConsonants(std::vector<EnglishSound>& sounds) {
  for (size_t i = 0; i < sounds.size(); ++i) {
    bool consonantNext = i + 1 == sounds.size() || !sounds[i + 1].vowel;
    bool afterConsonant = i > 0 && !sounds[i - 1].vowel;
    if (sounds[i].phoneme == "j" && afterConsonant && consonantNext) {
      sounds.erase(sounds.begin() + long(i--));
    } else if ((sounds[i].phoneme == "N" || sounds[i].phoneme == "n") && i + 1 < sounds.size() &&
               !sounds[i + 1].vowel) {
      bool velar = sounds[i + 1].phoneme == "k" || sounds[i + 1].phoneme == "g";
      sounds[i].phoneme.assign(1, velar ? 'N' : 'n');
    }
  }
}

}  // namespace

std::string spelledWord(std::vector<EnglishSound> sounds) {
  sayableConsonants(sounds);
  voiceTheEnd(sounds);
  takeInR(sounds);
  std::string out;
  std::string lastConsonant;
  bool afterVowel = false;
  for (const EnglishSound& sound : sounds) {
    if (!sound.vowel && sound.phoneme == lastConsonant) continue;
    // Two vowels apart (ee-oh, not one sound), as espeak-ng marks them.
    if (sound.vowel && afterVowel) out += ';';
    out += sound.stress == VowelStress::primary ? "'" : sound.stress == VowelStress::secondary ? "," : "";
    out += sound.phoneme;
    lastConsonant = sound.vowel ? "" : sound.phoneme;
    afterVowel = sound.vowel;
  }
  return out;
}

}  // namespace parlomat
