#include "tool/latin_rules.h"

#include <cctype>
#include <vector>

namespace parlomat {

namespace {

// A letter or a letter group that makes one sound: "ch", "ae", "qu" ...
struct Unit {
  std::string text;
  bool vowel = false;
  std::string sound;  // consonants: the phoneme, from the letters around
};

struct Syllable {
  std::vector<Unit> onset;
  std::string nucleus;  // the vowel unit's letters
  std::vector<Unit> coda;
};

enum class Stress { none, primary, secondary };

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool isVowelLetter(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// Letters no Latin or Greek name is spelled with: such a word is left to espeak-ng.
bool looksForeign(std::string_view word) {
  for (std::string_view mark : {"w", "sch", "ck", "tz", "sz", "ij", "oo", "ee", "ei", "kk", "gh"}) {
    if (word.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

// "au" and "eu" are one sound except in Greek -aus and -eus (Mene-la-us, Perse-us).
bool isDiphthong(std::string_view word, size_t at) {
  std::string_view pair = word.substr(at, 2);
  bool finalUs = at + 3 == word.size() && word[at + 2] == 's';
  if (pair == "ae" || pair == "oe") return true;
  return (pair == "au" || pair == "eu") && !finalUs;
}

bool frontVowel(const std::string& unit) {
  return unit == "e" || unit == "i" || unit == "y" || unit == "ae" || unit == "oe";
}

std::vector<Unit> units(std::string_view word) {
  std::vector<Unit> out;
  size_t at = 0;
  if (word.size() > 2 && !isVowelLetter(word[1]) &&
      std::string_view("pt ps pn ct cn gn mn").find(word.substr(0, 2)) != std::string_view::npos) {
    at = 1;  // Ptolemaeus, Ctesibius: the first letter is silent
  }
  while (at < word.size()) {
    std::string_view pair = word.substr(at, 2);
    bool gu = word[at] == 'u' && at >= 2 && word.substr(at - 2, 2) == "ng" && at + 1 < word.size() &&
              isVowelLetter(word[at + 1]);
    if (gu) {
      out.push_back({"u", false, "w"});  // Anguis: ANG-gwis
      ++at;
    } else if (isVowelLetter(word[at])) {
      size_t length = pair.size() == 2 && isDiphthong(word, at) ? 2 : 1;
      out.push_back({std::string(word.substr(at, length)), true, {}});
      at += length;
    } else if (pair == "ch" || pair == "ph" || pair == "th" || pair == "rh" || pair == "qu") {
      out.push_back({std::string(pair), false, {}});
      at += 2;
    } else if (word[at] == 'x' && at == 0) {
      out.push_back({"x", false, "z"});  // Xenophanes
      ++at;
    } else if (word[at] == 'x') {
      out.push_back({"k", false, "k"});  // x is k + s, split between two syllables
      out.push_back({"s", false, "s"});
      ++at;
    } else {
      out.push_back({std::string(1, word[at]), false, {}});
      ++at;
    }
  }
  return out;
}

// The sound of consonant `i`, from the units after it.
std::string consonantSound(const std::vector<Unit>& letters, size_t i) {
  const std::string& unit = letters[i].text;
  const std::string none;
  const std::string& next = i + 1 < letters.size() ? letters[i + 1].text : none;
  const std::string& afterNext = i + 2 < letters.size() ? letters[i + 2].text : none;
  if (unit == "c") return frontVowel(next) ? "s" : "k";
  if (unit == "g") return frontVowel(next) ? "dZ" : "g";
  if (unit == "n") {
    bool hard = next == "c" || next == "k" || next == "qu" || next == "ch" || (next == "g" && !frontVowel(afterNext));
    return hard ? "N" : "n";
  }
  if (unit == "ch") return "k";
  if (unit == "ph") return "f";
  if (unit == "th") return "T";
  if (unit == "rh") return "r";
  if (unit == "qu") return "kw";
  if (unit == "j") return "dZ";
  return unit;
}

bool isStop(const std::string& unit) {
  for (const char* stop : {"b", "c", "d", "g", "k", "p", "t", "ch", "ph", "th", "f"}) {
    if (unit == stop) return true;
  }
  return false;
}

bool isLiquid(const std::string& unit) { return unit == "l" || unit == "r"; }

// Consonants between two vowels go to the second syllable as far as a
// Latin syllable may begin with them: one consonant, or a stop and l or r.
std::vector<Syllable> syllables(std::vector<Unit> letters) {
  for (size_t i = 0; i < letters.size(); ++i) {
    if (!letters[i].vowel && letters[i].sound.empty()) letters[i].sound = consonantSound(letters, i);
  }
  std::vector<Syllable> out;
  std::vector<Unit> pending;
  for (const Unit& unit : letters) {
    if (!unit.vowel) {
      pending.push_back(unit);
      continue;
    }
    if (!out.empty()) {
      size_t n = pending.size();
      size_t keep = n >= 2 && isStop(pending[n - 2].text) && isLiquid(pending[n - 1].text) ? 2 : n == 0 ? 0 : 1;
      out.back().coda.assign(pending.begin(), pending.end() - long(keep));
      pending.erase(pending.begin(), pending.end() - long(keep));
    }
    out.push_back({pending, unit.text, {}});
    pending.clear();
  }
  if (!out.empty()) out.back().coda = pending;
  return out;
}

bool isLong(const Syllable& s) { return s.nucleus.size() == 2 || !s.coda.empty(); }

// Endings whose next-to-last vowel is long, so it takes the stress:
// Longomontanus, Langrenus, Maginus, Procellarum, Somniorum, Euclides,
// Menelaus, Serenitatis.
bool longPenult(std::string_view word) {
  for (std::string_view end : {"anus", "enus", "inus", "onus", "arum", "orum", "ides", "aus", "atis"}) {
    if (endsWith(word, end)) return true;
  }
  return false;
}

size_t stressedSyllable(std::string_view word, const std::vector<Syllable>& parts) {
  size_t n = parts.size();
  if (n <= 2) return 0;
  return isLong(parts[n - 2]) || longPenult(word) ? n - 2 : n - 3;
}

// The vowel of a stressed open syllable: "long" in English terms. Long u
// is "yoo" but after r, l and j (NYOO-bi-um, lu-CRE-ti-us).
std::string longVowel(const std::string& v, bool beforeR, bool yod) {
  if (v == "a") return beforeR ? "e@" : "eI";
  if (v == "e" || v == "ae" || v == "oe") return beforeR ? "i@" : "i:";
  if (v == "i" || v == "y") return beforeR ? "aI@" : "aI";
  if (v == "o") return beforeR ? "o@" : "oU";
  if (v == "u") return yod ? (beforeR ? "jU@" : "ju:") : (beforeR ? "U@" : "u:");
  if (v == "au") return "O:";
  return "ju:";  // eu
}

// The vowel of a stressed closed syllable; before r it takes the r in.
std::string shortVowel(const std::string& v, bool rFollows) {
  if (v == "a") return rFollows ? "A@" : "a";
  if (v == "e" || v == "ae" || v == "oe") return rFollows ? "3:" : "E";
  if (v == "i" || v == "y") return rFollows ? "3:" : "I";
  if (v == "o") return rFollows ? "o@" : "0";
  if (v == "u") return rFollows ? "3:" : "V";
  if (v == "au") return "O:";
  return "ju:";
}

// An unstressed vowel in an open syllable, or in the last one.
std::string unstressedVowel(const std::string& v, bool first, bool hiatus, bool final,
                            const std::vector<Unit>& coda, bool yod) {
  if (v == "ae" || v == "oe") return "i:";
  if (v == "au") return "O:";
  if (v == "eu") return "ju:";
  if (final) {
    if (coda.empty()) return v == "e" ? "i:" : v == "i" ? "aI" : v == "o" ? "oU" : "@";
    if (v == "e" && coda.size() == 1 && coda.front().text == "s") return "i:";  // Archimedes: -deez
    return v == "i" || v == "y" ? "I" : "@";
  }
  if (v == "u" && (hiatus || first)) return yod ? "ju:" : "u:";
  if (hiatus) return v == "o" ? "oU" : v == "a" ? "@" : "i";
  if (first) return v == "o" ? "oU" : v == "a" ? "@" : "I";
  return v == "i" || v == "y" ? "I" : "@";
}

struct Speller {
  std::string out;
  std::string last;  // the last consonant phoneme, so doubled letters sound once
  bool afterVowel = false;

  void add(const std::string& phoneme, bool isConsonant, std::string_view stressMark = {}) {
    if (isConsonant && phoneme == last) return;
    // Two vowels apart (vi-us, not the one sound of "near"), as espeak-ng marks them.
    if (!isConsonant && afterVowel) out += ';';
    // The j of "yoo" is a consonant: the stress goes after it.
    bool yod = !isConsonant && phoneme.size() > 1 && phoneme[0] == 'j';
    if (yod) out += 'j';
    out += stressMark;
    out += yod ? phoneme.substr(1) : phoneme;
    last = isConsonant ? phoneme : "";
    afterVowel = !isConsonant;
  }
};

// -es and -is only after one consonant and a single vowel: Archimedes,
// Nectaris, but not Descartes, Greaves, Galois.
bool latinSibilantEnding(std::string_view word) {
  size_t n = word.size();
  if (n < 5 || isVowelLetter(word[n - 3])) return false;
  if (word[n - 2] == 'i') return true;
  return isVowelLetter(word[n - 4]) && !isVowelLetter(word[n - 5]) && word[n - 3] != word[n - 4];
}

bool knownEnding(std::string_view word, size_t syllableCount) {
  for (std::string_view end : {"us", "um", "ae", "ii", "arum", "orum", "ides"}) {
    if (endsWith(word, end)) return syllableCount >= 2;
  }
  if (endsWith(word, "es") || endsWith(word, "is")) return syllableCount >= 3 && latinSibilantEnding(word);
  return endsWith(word, "as") && syllableCount >= 3;
}

bool yodBefore(const Syllable& s) {
  if (s.onset.empty()) return true;
  const std::string& last = s.onset.back().sound;
  return last != "r" && last != "l" && last != "dZ" && last != "j" && last != "S";
}

}  // namespace

bool latinPhonemes(std::string_view word, std::string& phonemes) {
  std::string lower;
  for (size_t i = 0; i < word.size(); ++i) {
    auto c = static_cast<unsigned char>(word[i]);
    // Letters only; a capital after the first makes it an abbreviation (RNII).
    if (c >= 0x80 || !std::isalpha(c) || (i > 0 && std::isupper(c))) return false;
    lower += char(std::tolower(c));
  }
  if (looksForeign(lower) || lower[0] == 'y') return false;
  std::vector<Syllable> parts = syllables(units(lower));
  if (!knownEnding(lower, parts.size())) return false;

  size_t stressed = stressedSyllable(lower, parts);
  Speller speller;
  for (size_t i = 0; i < parts.size(); ++i) {
    Syllable& s = parts[i];
    const Syllable* next = i + 1 < parts.size() ? &parts[i + 1] : nullptr;
    bool open = s.coda.empty();
    bool hiatus = open && next != nullptr && next->onset.empty();
    bool rFollows = !open ? s.coda.front().text == "r" : next != nullptr && !next->onset.empty() && next->onset.front().text == "r";
    // English puts a secondary stress on the first syllable and every
    // second one after it that is two or more before the main stress.
    Stress stress = i == stressed ? Stress::primary
                    : i % 2 == 0 && i + 2 <= stressed ? Stress::secondary
                                                      : Stress::none;
    // t and c before an unstressed i and a vowel after the stress are
    // "sh": lu-CRE-ti-us is loo-KREE-shee-us, Fabricius fa-BRISH-ee-us.
    if (i > stressed && hiatus && s.nucleus == "i" && s.onset.size() == 1 &&
        (s.onset.front().text == "t" || s.onset.front().text == "c")) {
      s.onset.front().sound.assign(1, 'S');
    }
    for (const Unit& c : s.onset) speller.add(c.sound, true);

    std::string vowel;
    bool closedBeforeLast = !open && next != nullptr;
    if (stress == Stress::none && !closedBeforeLast) {
      vowel = unstressedVowel(s.nucleus, i == 0, hiatus, next == nullptr, s.coda, yodBefore(s));
    } else if (hiatus) {
      vowel = longVowel(s.nucleus, false, yodBefore(s));
    } else if (open && stress == Stress::primary) {
      // Penults and the first of two syllables are long when open; earlier
      // ones only when u, or before i or e and a vowel (CLAY-vi-us,
      // ma-CRO-bi-us), and i stays short there (ma-NIL-i-us).
      bool beforeHiatus = next != nullptr && (next->nucleus == "i" || next->nucleus == "e") && next->coda.empty() &&
                          i + 2 < parts.size() && parts[i + 2].onset.empty();
      bool lengthens = i + 2 >= parts.size() || s.nucleus == "u" || (beforeHiatus && s.nucleus != "i" && s.nucleus != "y");
      vowel = lengthens ? longVowel(s.nucleus, rFollows, yodBefore(s)) : shortVowel(s.nucleus, false);
    } else {
      vowel = shortVowel(s.nucleus, !open && s.coda.front().text == "r");
    }
    speller.add(vowel, false, stress == Stress::primary ? "'" : stress == Stress::secondary ? "," : "");
    bool rTaken = (stress != Stress::none || closedBeforeLast) && !open && s.coda.front().text == "r" &&
                  vowel != "a" && vowel != "E" && vowel != "I" && vowel != "0" && vowel != "V";
    for (size_t c = 0; c < s.coda.size(); ++c) {
      if (c == 0 && rTaken) continue;
      bool finalS = next == nullptr && s.coda[c].text == "s" && s.nucleus == "e";
      speller.add(finalS ? "z" : s.coda[c].sound, true);
    }
  }
  phonemes = speller.out;
  return true;
}

}  // namespace parlomat
