#include "tool/language_readings.h"

#include <algorithm>
#include <map>

#include "tool/language_stress.h"
#include "tool/russian_names.h"
#include "tool/speech.h"
#include "tool/voice_phonemes.h"

namespace parlomat {

namespace {

// A word for a language's voice, and what the voice is given: the
// table's spelling, a Russian name in Cyrillic, else the word itself.
struct VoiceWord {
  std::string word;
  std::string text;
};

std::string voiceText(const PronunciationTable& table, const std::string& language, std::string_view name,
                      std::string_view word) {
  std::string spelling = voiceSpellingOf(table.languages, name);
  if (!spelling.empty() && word == firstWordOf(namesakeOf(name))) return spelling;
  std::string cyrillic;
  if (language == "ru" && cyrillicSpelling(word, cyrillic)) return cyrillic;
  return std::string(word);
}

// The words of `name` its language's voice reads: not in the tables, not
// taken by the Latin rules, not a single letter, and not in brackets (a
// bracketed spelling is the namesake's own: Fridman (Friedmann)).
std::vector<std::string_view> wordsToVoice(const PronunciationTable& table, std::string_view name) {
  std::vector<std::string_view> words;
  for (std::string_view word : nameWords(name.substr(0, name.find('(')))) {
    if (word.size() > 1 && !tableOrRulesRead(table, word)) words.push_back(word);
  }
  return words;
}

// A reading a name waits for: its key in `voiced`, and which word of its
// language's list holds it.
struct Wanted {
  std::string key;
  std::string language;
  size_t word;
};

constexpr std::string_view kStressMark = "\xCC\x81";  // U+0301, after the stressed vowel

// The Russian voice gives the stress, unless the table's spelling marks it
// (Терешко́ва, where the voice errs); the vowels are the Cyrillic spelling's.
bool englishPhonemes(const std::string& language, const VoiceWord& word, const std::string& voiced,
                     std::string& phonemes) {
  if (language != "ru") return englishFromVoice(language, word.text, voiced, phonemes);
  size_t stressed = 0;
  size_t vowels = 0;
  size_t mark = word.text.find(kStressMark);
  if (mark != std::string::npos) {
    std::string plain = word.text.substr(0, mark) + word.text.substr(mark + kStressMark.size());
    size_t before = russianVowelCount(word.text.substr(0, mark));
    return before > 0 && russianPhonemes(plain, before - 1, phonemes);
  }
  return voiceStress(voiced, stressed, vowels) && vowels == russianVowelCount(word.text) &&
         russianPhonemes(word.text, stressed, phonemes);
}

}  // namespace

bool addVoicedReadings(PronunciationTable& table, const std::vector<std::string>& names, std::string& error) {
  // Each word once for each language's voice, however many names hold it.
  std::map<std::string, std::vector<VoiceWord>> toVoice;
  std::vector<Wanted> wanted;
  for (const std::string& name : names) {
    std::string language = languageOf(table.languages, name);
    const KnownLanguage* known = knownLanguage(language);
    if (known == nullptr || known->voice.empty()) continue;
    for (std::string_view word : wordsToVoice(table, name)) {
      std::string key = voicedKey(name, word);
      if (table.voiced.count(key) != 0) continue;
      VoiceWord voiceWord{std::string(word), voiceText(table, language, name, word)};
      std::vector<VoiceWord>& list = toVoice[language];
      auto same = [&](const VoiceWord& listed) { return listed.word == voiceWord.word && listed.text == voiceWord.text; };
      size_t at = size_t(std::find_if(list.begin(), list.end(), same) - list.begin());
      if (at == list.size()) list.push_back(voiceWord);
      wanted.push_back({key, language, at});
    }
  }
  std::map<std::string, std::vector<std::string>> read;
  for (const auto& [language, words] : toVoice) {
    std::vector<std::string> texts;
    for (const VoiceWord& word : words) texts.push_back(word.text);
    std::vector<std::string> voiced;
    if (!voicePhonemes(std::string(knownLanguage(language)->voice), texts, voiced, error)) return false;
    std::vector<std::string>& phonemes = read[language];
    for (size_t i = 0; i < words.size(); ++i) {
      phonemes.emplace_back();
      if (!englishPhonemes(language, words[i], voiced[i], phonemes.back())) phonemes.back().clear();
    }
  }
  for (const Wanted& want : wanted) {
    const std::string& phonemes = read[want.language][want.word];
    if (!phonemes.empty()) table.voiced[want.key] = phonemes;
  }
  return true;
}

bool prepareReadings(PronunciationTable& table, const std::string& voice, const std::vector<std::string>& names,
                     std::string& error) {
  if (!loadNameLanguages(table.languages, error)) return false;
  if (Status started = startSpeech(voice); !started.ok()) {
    error = started.toString();
    return false;
  }
  return addVoicedReadings(table, names, error);
}

}  // namespace parlomat
