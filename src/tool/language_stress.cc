#include "tool/language_stress.h"

#include <vector>

#include "tool/english_sounds.h"

namespace parlomat {

namespace {

// What a voice's phoneme is to an English reader. Vowels fall into the
// classes a, e (close) and E (open), i, o, u, ü, ö, ä, schwa and r-schwa
// (German -er), the nasal
// vowels of French into a~ o~ e~ ö~; diphthongs and consonants are given as
// English phonemes.
enum class Kind { vowel, diphthong, consonant, syllabic, skip };

struct VoiceSound {
  std::string_view name;
  Kind kind;
  std::string_view english;  // vowels: the class
};

constexpr VoiceSound kSounds[] = {
    // vowels by class
    {"a", Kind::vowel, "a"},   {"a#", Kind::vowel, "a"},  {"a-", Kind::vowel, "a"},  {"A", Kind::vowel, "a"},
    {"aa", Kind::vowel, "a"},  {"&", Kind::vowel, "ä"},   {"e", Kind::vowel, "e"},   {"E", Kind::vowel, "E"},
    {"E2", Kind::vowel, "E"},  {"E-", Kind::vowel, "E"},  {"E#", Kind::vowel, "e"},  {"u\"", Kind::vowel, "u"},  {"i", Kind::vowel, "i"},   {"I", Kind::vowel, "i"},
    {"I2", Kind::vowel, "i"},  {"o", Kind::vowel, "o"},   {"O", Kind::vowel, "o"},   {"u", Kind::vowel, "u"},
    {"U", Kind::vowel, "u"},   {"u-", Kind::vowel, "u"},  {"y", Kind::vowel, "ü"},   {"Y", Kind::vowel, "ö"},
    {"W", Kind::vowel, "ö"},   {"8", Kind::vowel, "ö"},   {"@", Kind::vowel, "@"},   {"@2", Kind::vowel, "@"},
    {"V", Kind::vowel, "@"},   {"3", Kind::vowel, "3"},   {"A~", Kind::vowel, "a~"}, {"&~", Kind::vowel, "a~"},
    {"O~", Kind::vowel, "o~"}, {"E~", Kind::vowel, "e~"}, {"W~", Kind::vowel, "ö~"},
    // diphthongs
    {"aI", Kind::diphthong, "aI"}, {"aU", Kind::diphthong, "aU"}, {"OY", Kind::diphthong, "OI"},
    {"OI", Kind::diphthong, "OI"}, {"eI", Kind::diphthong, "eI"}, {"oU", Kind::diphthong, "oU"},
    {"EI", Kind::diphthong, "eI"}, {"VU", Kind::diphthong, "aU"}, {"eU", Kind::diphthong, "eI"},
    {"Wy", Kind::diphthong, "OI"}, {"&i", Kind::diphthong, "aI"}, {"UR", Kind::diphthong, "U@"},
    // syllabic consonants
    {"l-", Kind::syllabic, "@L"},
    // consonants
    {"p", Kind::consonant, "p"},   {"b", Kind::consonant, "b"},   {"t", Kind::consonant, "t"},
    {"d", Kind::consonant, "d"},   {"k", Kind::consonant, "k"},   {"g", Kind::consonant, "g"},
    {"f", Kind::consonant, "f"},   {"v", Kind::consonant, "v"},   {"s", Kind::consonant, "s"},
    {"z", Kind::consonant, "z"},   {"h", Kind::consonant, "h"},   {"m", Kind::consonant, "m"},
    {"n", Kind::consonant, "n"},   {"l", Kind::consonant, "l"},   {"j", Kind::consonant, "j"},
    {"w", Kind::consonant, "w"},   {"N", Kind::consonant, "N"},   {"S", Kind::consonant, "S"},
    {"Z", Kind::consonant, "Z"},   {"tS", Kind::consonant, "tS"}, {"dZ", Kind::consonant, "dZ"},
    {"ts", Kind::consonant, "ts"}, {"dz", Kind::consonant, "dz"}, {"x", Kind::consonant, "x"},
    {"C", Kind::consonant, "x"},   {"T", Kind::consonant, "T"},   {"D", Kind::consonant, "d"},
    {"B", Kind::consonant, "b"},   {"Q", Kind::consonant, "g"},   {"r", Kind::consonant, "r"},
    {"R", Kind::consonant, "r"},   {"R2", Kind::consonant, "r"},  {"*", Kind::consonant, "r"},
    {"**", Kind::consonant, "r"},  {"3-", Kind::consonant, "r"},  {"R^", Kind::consonant, "rZ"},
    {"n^", Kind::consonant, "nj"}, {"J", Kind::consonant, "dj"},  {"l^", Kind::consonant, "lj"},
    {"v#", Kind::consonant, "v"},  {"s.", Kind::consonant, "s"},  {"s#", Kind::consonant, "s"},
    {"ss", Kind::consonant, "s"},  {"ts2", Kind::consonant, "ts"},
    // pauses, glottal stops and the short vowel a voice puts beside r
    {"_", Kind::skip, ""},  {"_!", Kind::skip, ""}, {"_|", Kind::skip, ""}, {"_:", Kind::skip, ""},
    {"|", Kind::skip, ""},  {"@-", Kind::skip, ""}, {"?", Kind::skip, ""},
};

// Where a language's letters sound otherwise to an English reader than the
// voice's phoneme says: Spanish j (x) as h and z (T) as s, ll as y; Polish
// y as in "bit"; Portuguese unstressed a as uh; Swedish u (8) as oo;
// Dutch ij and ei as "eye"; the Danish short e a vowel of its own.
struct Override {
  std::string_view language;
  std::string_view name;
  Kind kind;
  std::string_view english;
};

constexpr Override kOverrides[] = {
    {"es", "x", Kind::consonant, "h"},  {"es", "T", Kind::consonant, "s"},   {"es", "l^", Kind::consonant, "j"},
    {"pl", "y", Kind::vowel, "i"},      {"pt", "&", Kind::vowel, "@"},       {"sv", "8", Kind::vowel, "u"},
    {"nl", "EI", Kind::diphthong, "aI"}, {"sr", "&", Kind::vowel, "a"},    {"da", "@-", Kind::vowel, "@"},
};

// Languages whose short a in a closed syllable English readers say as in
// "cat" (Kant, Planck), and whose unstressed vowels their voices already
// give reduced.
bool germanic(std::string_view language) {
  return language == "de" || language == "nl" || language == "sv" || language == "da" || language == "nb";
}

struct Sound {
  Kind kind;
  std::string english;  // vowels: the class
  VowelStress stress = VowelStress::none;
  bool longSound = false;  // a long vowel, a doubled consonant (Italian tt)
};

const VoiceSound* lookUp(std::string_view language, std::string_view name, VoiceSound& overridden) {
  for (const Override& o : kOverrides) {
    if (o.language == language && o.name == name) {
      overridden = {o.name, o.kind, o.english};
      return &overridden;
    }
  }
  for (const VoiceSound& sound : kSounds) {
    if (sound.name == name) return &sound;
  }
  return nullptr;
}

// ; after a consonant softens it (Polish ś, ź, dź, ć, ń; Dutch tj); after
// i it makes it a glide (Italian Palmieri pal-MYAY-ree).
void soften(std::vector<Sound>& sounds) {
  if (!sounds.empty() && sounds.back().kind == Kind::vowel && sounds.back().english == "i") {
    sounds.back() = {Kind::consonant, "j"};
    return;
  }
  if (sounds.empty() || sounds.back().kind != Kind::consonant) return;
  static const std::pair<std::string_view, std::string_view> kSoft[] = {
      {"s", "S"}, {"z", "Z"}, {"dz", "dZ"}, {"ts", "tS"}, {"n", "nj"}, {"t", "tj"}, {"d", "dj"}, {"l", "lj"}};
  for (const auto& [hard, soft] : kSoft) {
    if (sounds.back().english == hard) sounds.back().english = soft;
  }
}

bool parse(std::string_view language, std::string_view voiced, std::vector<Sound>& sounds) {
  sounds.clear();
  while (!voiced.empty()) {
    size_t space = voiced.find(' ');
    std::string_view token = voiced.substr(0, space);
    voiced = space == std::string_view::npos ? std::string_view() : voiced.substr(space + 1);
    if (token.empty()) continue;
    if (token.front() == '(') return false;  // the voice switched to another language's reading
    VowelStress stress = VowelStress::none;
    while (!token.empty() && (token.front() == '\'' || token.front() == ',' || token.front() == '?')) {
      if (token.front() != '?') stress = token.front() == '\'' ? VowelStress::primary : VowelStress::secondary;
      token.remove_prefix(1);
    }
    if (token == ";") {
      soften(sounds);
      continue;
    }
    // A pause after a phoneme (n_), a soft consonant (t;), a long one (a:).
    while (token.size() > 1 && token.back() == '_') token.remove_suffix(1);
    bool softened = token.size() > 1 && token.back() == ';';
    if (softened) token.remove_suffix(1);
    bool lengthened = token.size() > 1 && token.back() == ':';
    if (lengthened) token.remove_suffix(1);
    VoiceSound overridden;
    const VoiceSound* sound = lookUp(language, token, overridden);
    // A vowel with its y-glide in one name (Russian ja).
    if (sound == nullptr && token.size() > 1 && token.front() == 'j') {
      sounds.push_back({Kind::consonant, "j"});
      sound = lookUp(language, token.substr(1), overridden);
    }
    if (sound == nullptr) return false;
    if (sound->kind == Kind::skip) continue;
    // The trilled rr of Spanish and Hungarian closes a syllable as a double consonant does.
    bool trill = token == "R2";
    sounds.push_back({sound->kind, std::string(sound->english), stress, lengthened || trill});
    if (softened) soften(sounds);
  }
  return true;
}

bool isVowel(const Sound& sound) { return sound.kind != Kind::consonant; }

// Whether the consonants after vowel `i` close its syllable: two or more
// (but a stop and r or l, which begin the next: Daubrée doh-BRAY), a
// doubled one (Abetti ah-BET-ee), or one at the end.
bool closedAfter(const std::vector<Sound>& sounds, size_t i) {
  std::vector<const Sound*> consonants;
  size_t j = i + 1;
  for (; j < sounds.size() && !isVowel(sounds[j]); ++j) consonants.push_back(&sounds[j]);
  if (consonants.empty()) return false;
  if (j == sounds.size() || consonants.front()->longSound) return true;
  bool onset = consonants.size() == 2 && std::string_view("pbtdkgf").find(consonants[0]->english) != std::string_view::npos &&
               consonants[0]->english.size() == 1 && (consonants[1]->english == "r" || consonants[1]->english == "l");
  return consonants.size() >= 2 && !onset;
}

// The English vowel for a vowel of class `v`. Germanic voices mark long
// vowels, so a short one stays short (Fischer FISH-ur, Galle GAL-uh);
// elsewhere a stressed open syllable gets the long English vowel (ah, ay,
// ee, oh) and a closed one the short (ah, e, ee, o). Unstressed vowels stay
// full, as English readers say foreign names, but a at the end is uh, and
// Germanic voices give the rest reduced already.
std::string englishVowel(const std::string& v, const Sound& sound, bool closed, bool final, bool beforeVowelOrEnd,
                         bool germanicLanguage) {
  bool stressed = sound.stress != VowelStress::none;
  bool shortVowel = germanicLanguage ? !sound.longSound : closed;
  if (v == "a" || v == "ä") {
    if (sound.longSound || (stressed && !shortVowel && v == "a")) return "A:";
    if (stressed) return germanicLanguage || v == "ä" ? "a" : "A:";
    if (final) return "@";
    return closed ? "a" : germanicLanguage ? "@" : "A:";
  }
  if (v == "E") return sound.longSound || (!closed && beforeVowelOrEnd) ? "eI" : "E";
  if (v == "e") {
    if (sound.longSound) return "eI";
    if (shortVowel) return "E";
    return germanicLanguage && !stressed ? "@" : "eI";
  }
  if (v == "i") {
    if (final && !stressed) return "i";
    if (stressed) return germanicLanguage && shortVowel ? "I" : "i:";
    return germanicLanguage || closed ? "I" : "i";
  }
  if (v == "o") return shortVowel ? "0" : "oU";
  if (v == "u" || v == "ü") return "u:";
  if (v == "ö") return "3:";
  if (v == "3") return "3";
  return "@";
}

bool nasalVowel(const std::string& v) { return v.size() == 2 && v[1] == '~'; }

// A consonant the English voice says as two phonemes (nj, rZ) goes in as two.
void addConsonant(std::string_view english, std::vector<EnglishSound>& out) {
  bool pair = english.size() == 2 && english != "tS" && english != "dZ" && english != "ts" && english != "dz";
  if (pair) {
    out.push_back({std::string(1, english[0]), false, VowelStress::none});
    english.remove_prefix(1);
  }
  out.push_back({std::string(english), false, VowelStress::none});
}

// French and Portuguese nasal vowels as English readers say them: ahn, on,
// an, urn; m before b and p (Ampère ahm-PAIR); no n of their own before n,
// m or ng.
void addNasal(const std::string& v, const Sound& sound, const Sound* next, std::vector<EnglishSound>& out) {
  std::string vowel = v[0] == 'a' ? "A:" : v[0] == 'o' ? "0" : v[0] == 'e' ? "a" : "3:";
  bool labial = next != nullptr && (next->english == "p" || next->english == "b");
  bool nasal = next != nullptr && (next->english == "n" || next->english == "m" || next->english == "N");
  out.push_back({vowel, true, sound.stress});
  if (!nasal) out.push_back({labial ? "m" : "n", false, VowelStress::none});
}

// Spanish says b and v alike; English readers say v where it is written
// (Vera VAY-ruh, Garavito gah-rah-VEE-toh). The voice's b sounds stand for
// the word's b and v letters in order.
void spanishV(std::string_view word, std::vector<Sound>& sounds) {
  std::string letters;
  for (char c : word) {
    if (c == 'b' || c == 'v' || c == 'B' || c == 'V') letters += char(c | 0x20);
  }
  std::vector<Sound*> bs;
  for (Sound& sound : sounds) {
    if (sound.kind == Kind::consonant && sound.english == "b") bs.push_back(&sound);
  }
  if (bs.size() != letters.size()) return;
  for (size_t i = 0; i < bs.size(); ++i) {
    if (letters[i] == 'v') bs[i]->english = "v";
  }
}

// A vowel and an unstressed short i after it make one sound: ay, eye, oy
// (Heymans HAY-mans, Bolyai BOH-yai); Dutch ei and ij are "eye".
std::string_view diphthongWithI(std::string_view language, const Sound& vowel, const Sound* next) {
  if (next == nullptr || next->kind != Kind::vowel || next->english != "i" || next->stress != VowelStress::none ||
      next->longSound) {
    return {};
  }
  if (vowel.english == "a") return "aI";
  if (vowel.english == "e" || vowel.english == "E") return language == "nl" ? "aI" : "eI";
  if (vowel.english == "o") return "OI";
  return {};
}

// French e before r is "air" (Ampère, Gaudibert goh-dee-BAIR).
bool frenchAir(std::string_view language, const Sound& sound, const std::vector<Sound>& sounds, size_t i) {
  bool rThenConsonant = i + 1 < sounds.size() && sounds[i + 1].english == "r" &&
                        (i + 2 == sounds.size() || !isVowel(sounds[i + 2]));
  return language == "fr" && (sound.english == "E" || sound.english == "e") && rThenConsonant;
}

}  // namespace

bool englishFromVoice(std::string_view language, std::string_view word, std::string_view voiced,
                      std::string& phonemes) {
  std::vector<Sound> sounds;
  if (!parse(language, voiced, sounds)) return false;
  if (language == "es") spanishV(word, sounds);
  bool stressed = false;
  for (Sound& sound : sounds) {
    if (sound.stress == VowelStress::primary && stressed) sound.stress = VowelStress::secondary;
    if (sound.stress == VowelStress::primary) stressed = true;
  }
  if (!stressed) return false;
  bool germanicLanguage = germanic(language);
  std::vector<EnglishSound> out;
  for (size_t i = 0; i < sounds.size(); ++i) {
    const Sound& sound = sounds[i];
    const Sound* next = i + 1 < sounds.size() ? &sounds[i + 1] : nullptr;
    if (sound.kind == Kind::consonant) {
      addConsonant(sound.english, out);
      continue;
    }
    if (sound.kind != Kind::vowel) {
      out.push_back({sound.english, true, sound.stress});
      continue;
    }
    // Dutch ui (the voice's y and i) is "oy" to an English reader: Huygens.
    if (language == "nl" && sound.english == "ü" && next != nullptr && next->english == "i") {
      out.push_back({"OI", true, sound.stress});
      ++i;
      continue;
    }
    // French u before a vowel is a w: Puiseux pwee-ZUR.
    if (language == "fr" && sound.english == "ü" && next != nullptr && isVowel(*next)) {
      out.push_back({"w", false, VowelStress::none});
      continue;
    }
    if (std::string_view diphthong = diphthongWithI(language, sound, next); !diphthong.empty()) {
      out.push_back({std::string(diphthong), true, sound.stress});
      ++i;
      continue;
    }
    if (nasalVowel(sound.english)) {
      addNasal(sound.english, sound, next, out);
      continue;
    }
    if (frenchAir(language, sound, sounds, i)) {
      out.push_back({"e@", true, sound.stress});
      continue;
    }
    bool last = true;
    for (size_t j = i + 1; j < sounds.size() && last; ++j) last = !isVowel(sounds[j]);
    bool final = last && next == nullptr;
    bool beforeVowelOrEnd = next == nullptr || isVowel(*next);
    out.push_back({englishVowel(sound.english, sound, closedAfter(sounds, i), final, beforeVowelOrEnd, germanicLanguage),
                   true, sound.stress});
  }
  phonemes = spelledWord(out);
  return true;
}

bool voiceStress(std::string_view voiced, size_t& stressed, size_t& vowels) {
  std::vector<Sound> sounds;
  bool found = false;
  vowels = 0;
  if (!parse("", voiced, sounds)) return false;
  for (const Sound& sound : sounds) {
    if (!isVowel(sound)) continue;
    if (sound.stress == VowelStress::primary && !found) {
      stressed = vowels;
      found = true;
    }
    ++vowels;
  }
  return found;
}

}  // namespace parlomat
