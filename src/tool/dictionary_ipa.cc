/*
 * Moves espeak-ng's stress marks from just before the stressed vowel back to where that syllable
 * begins. dictionaryIpa splits the phonemes and the IPA at spaces and pairs them word by word.
 * wordIpa pairs each IPA mark, in order, with a stressed onset from stressedOnsets, then walks
 * back over that onset's consonants, last first, for as long as the IPA before the mark ends with
 * each consonant's spelling. A mismatch in word count, mark count or mark kind leaves the text as
 * it was given.
 */
#include "tool/dictionary_ipa.h"

#include <vector>

#include "tool/respelling.h"

namespace parlomat {

namespace {

constexpr std::string_view kPrimary = "ˈ";
constexpr std::string_view kSecondary = "ˌ";

struct Spelling {
  std::string_view phoneme;
  std::string_view ipa;
};

// The consonants' IPA as the voices write it; some names read by their
// own language's voice keep a rolled r (Timiryazev, tɪmɪˈrjɑːzɛf).
constexpr Spelling kConsonants[] = {
    {"p", "p"},  {"b", "b"},  {"t", "t"},  {"d", "d"},  {"k", "k"},   {"g", "ɡ"},   {"f", "f"},
    {"v", "v"},  {"T", "θ"},  {"D", "ð"},  {"s", "s"},  {"z", "z"},   {"S", "ʃ"},   {"Z", "ʒ"},
    {"h", "h"},  {"m", "m"},  {"n", "n"},  {"N", "ŋ"},  {"l", "l"},   {"r", "ɹ"},   {"r", "r"},
    {"w", "w"},  {"j", "j"},  {"x", "x"},  {"tS", "tʃ"}, {"dZ", "dʒ"},
};

// How long the IPA of `consonant` is where it ends `text`; 0 when it does
// not end there.
size_t endingSpelling(std::string_view text, std::string_view consonant) {
  // The first entry with this phoneme whose IPA ends `text` wins, so "r" matches either ɹ or a
  // rolled r.
  for (const Spelling& spelling : kConsonants) {
    if (spelling.phoneme == consonant && text.ends_with(spelling.ipa)) return spelling.ipa.size();
  }
  return 0;
}

struct Mark {
  size_t at;
  bool primary;
};

std::vector<Mark> marksOf(std::string_view word) {
  std::vector<Mark> out;
  for (size_t at = 0; at < word.size(); ++at) {
    // Both marks are multi-byte UTF-8 and are found by a substring comparison at each byte offset.
    if (word.substr(at, kPrimary.size()) == kPrimary) out.push_back({at, true});
    if (word.substr(at, kSecondary.size()) == kSecondary) out.push_back({at, false});
  }
  return out;
}

std::string wordIpa(std::string_view phonemes, std::string_view ipa) {
  std::vector<StressedOnset> onsets = stressedOnsets(phonemes);
  std::vector<Mark> marks = marksOf(ipa);
  // Marks and onsets are paired by position, so their counts and their primary or secondary kinds
  // must agree.
  if (onsets.size() != marks.size()) return std::string(ipa);
  for (size_t i = 0; i < marks.size(); ++i) {
    if (onsets[i].primary != marks[i].primary) return std::string(ipa);
  }
  std::string out;
  size_t copied = 0;  // of `ipa`
  for (size_t i = 0; i < marks.size(); ++i) {
    std::string_view mark = marks[i].primary ? kPrimary : kSecondary;
    // Back over the syllable's consonants, last first, as far as the IPA
    // spells them.
    size_t at = marks[i].at;
    const std::vector<std::string_view>& consonants = onsets[i].consonants;
    for (auto consonant = consonants.rbegin(); consonant != consonants.rend(); ++consonant) {
      // Only the IPA since the last copied point is searched, so a mark never moves back past the
      // previous mark. For koUp'3:nIk@s, the text before the mark is "kəʊp", which ends with p, so
      // `at` moves back one and the result is kəʊˈpɜːnɪkəs.
      size_t length = endingSpelling(ipa.substr(copied, at - copied), *consonant);
      // The walk stops at the first consonant the IPA does not spell. For example, ʃ written for
      // phoneme s leaves the mark after it.
      if (length == 0) break;
      at -= length;
    }
    out.append(ipa.substr(copied, at - copied));
    out.append(mark);
    out.append(ipa.substr(at, marks[i].at - at));
    // Skips the mark in `ipa`, since it has just been written at its new place.
    copied = marks[i].at + mark.size();
  }
  out.append(ipa.substr(copied));
  return out;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> out;
  // Each space ends a word, so two spaces in a row give an empty word. An empty text still yields
  // one empty word.
  for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ')) {
    out.push_back(text.substr(0, space));
    text.remove_prefix(space + 1);
  }
  out.push_back(text);
  return out;
}

}  // namespace

std::string dictionaryIpa(std::string_view phonemes, std::string_view ipa) {
  std::vector<std::string_view> phonemeWords = wordsOf(phonemes);
  std::vector<std::string_view> ipaWords = wordsOf(ipa);
  // Phoneme words and IPA words are paired by position, so their counts must match.
  if (phonemeWords.size() != ipaWords.size()) return std::string(ipa);
  std::string out;
  for (size_t i = 0; i < ipaWords.size(); ++i) {
    if (i > 0) out += ' ';
    out += wordIpa(phonemeWords[i], ipaWords[i]);
  }
  return out;
}

}  // namespace parlomat
