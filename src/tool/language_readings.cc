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

// The words each language's voice has to read: not yet read, not in the
// tables, not taken by the Latin rules, and not a single letter.
std::map<std::string, std::vector<VoiceWord>> wordsToVoice(const PronunciationTable& table,
                                                           const std::vector<std::string>& names) {
  std::map<std::string, std::vector<VoiceWord>> words;
  for (const std::string& name : names) {
    std::string language = languageOf(table.languages, name);
    const KnownLanguage* known = knownLanguage(language);
    if (known == nullptr || known->voice.empty()) continue;
    // A bracketed spelling is the namesake's own, not of the language: Fridman (Friedmann).
    for (std::string_view word : nameWords(std::string_view(name).substr(0, name.find('(')))) {
      std::string key = language + '\t' + std::string(word);
      if (word.size() < 2 || table.voiced.count(key) != 0 || tableOrRulesRead(table, word)) continue;
      std::vector<VoiceWord>& list = words[language];
      auto same = [&](const VoiceWord& listed) { return listed.word == word; };
      if (std::find_if(list.begin(), list.end(), same) == list.end()) {
        list.push_back({std::string(word), voiceText(table, language, name, word)});
      }
    }
  }
  return words;
}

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
  for (const auto& [language, words] : wordsToVoice(table, names)) {
    std::vector<std::string> texts;
    for (const VoiceWord& word : words) texts.push_back(word.text);
    std::vector<std::string> voiced;
    if (!voicePhonemes(std::string(knownLanguage(language)->voice), texts, voiced, error)) return false;
    for (size_t i = 0; i < words.size(); ++i) {
      std::string phonemes;
      if (englishPhonemes(language, words[i], voiced[i], phonemes)) {
        table.voiced[language + '\t' + words[i].word] = phonemes;
      }
    }
  }
  return true;
}

bool prepareReadings(PronunciationTable& table, const std::string& voice, const std::vector<std::string>& names,
                     std::string& error) {
  return loadNameLanguages(table.languages, error) && startSpeech(voice, error) &&
         addVoicedReadings(table, names, error);
}

}  // namespace parlomat
