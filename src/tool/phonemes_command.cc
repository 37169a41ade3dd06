/*
 * Runs names and table entries through espeak-ng. checkTable speaks each pronunciation-table
 * entry's word and compares the result with the table's phonemes. sayingsOf reads texts, after
 * adding voiced readings to a copy of the table, into phonemes, IPA and a respelling. runPhonemes
 * drives one path or the other from command options and prints tab-separated rows. Each text is
 * spoken twice, for phoneme mnemonics and for IPA, and both go to dictionaryIpa.
 */
#include "tool/phonemes_command.h"

#include <cstdio>

#include "tool/dictionary_ipa.h"
#include "tool/language_readings.h"
#include "tool/name_list.h"
#include "tool/printable_text.h"
#include "tool/respelling.h"
#include "tool/speech.h"

namespace parlomat {

namespace {

int failed(const std::string& error) {
  fprintf(stderr, "parlomat-tool: %s\n", printableText(error).c_str());
  return 1;
}

int printChecks(const PronunciationTable& table) {
  std::vector<TableCheck> checks;
  std::string error;
  if (!checkTable(table, checks, error)) return failed(error);
  int status = 0;
  for (const TableCheck& check : checks) {
    printf("%s\t%s\t%s\t/%s/\t%s\n", printableText(check.entry.word).c_str(), check.entry.phonemes.c_str(),
           check.spoken.c_str(), check.ipa.c_str(), check.matches ? "ok" : "DIFFERS");
    // A mismatch does not stop the loop, so every entry is printed and the exit status turns to 1
    // once any differs.
    if (!check.matches) status = 1;
  }
  return status;
}

}  // namespace

bool checkTable(const PronunciationTable& table, std::vector<TableCheck>& checks,
                std::string& error) {
  // On failure `checks` holds only the entries before the failing one.
  checks.clear();
  for (const Pronunciation& entry : table.entries) {
    TableCheck check{entry, {}, {}, false};
    std::string input = speechInput(table, entry.word);
    Status spoken = spokenPhonemes(input, false, check.spoken);
    // A single Status carries whichever call failed first; the IPA call is skipped after a
    // failure.
    if (spoken.ok()) spoken = spokenPhonemes(input, true, check.ipa);
    if (!spoken.ok()) {
      error = spoken.toString();
      return false;
    }
    check.ipa = dictionaryIpa(check.spoken, check.ipa);
    check.matches = samePhonemes(entry.phonemes, check.spoken);
    checks.push_back(check);
  }
  return true;
}

bool sayingsOf(const PronunciationTable& table, const std::vector<std::string>& texts,
               std::vector<Saying>& sayings, std::string& error) {
  // Voiced readings are added to a copy, so the caller's table is left as it was.
  PronunciationTable read = table;
  if (!addVoicedReadings(read, texts, error)) return false;
  sayings.clear();
  for (const std::string& text : texts) {
    NameReading reading = readingOf(read, text);
    Saying saying{reading.input, {}, {}, {}, reading.language, reading.decidedBy};
    Status spoken = spokenPhonemes(saying.input, false, saying.spoken);
    if (spoken.ok()) spoken = spokenPhonemes(saying.input, true, saying.ipa);
    if (!spoken.ok()) {
      error = spoken.toString();
      return false;
    }
    saying.ipa = dictionaryIpa(saying.spoken, saying.ipa);
    saying.respelt = respelling(saying.spoken);
    sayings.push_back(saying);
  }
  return true;
}

bool sayingOf(const PronunciationTable& table, std::string_view text, Saying& saying, std::string& error) {
  std::vector<Saying> sayings;
  if (!sayingsOf(table, {std::string(text)}, sayings, error)) return false;
  // On success sayingsOf pushes one saying per text, so front() exists.
  saying = sayings.front();
  return true;
}

int runPhonemes(const PhonemesOptions& options) {
  PronunciationTable table;
  std::string error;
  // Speech availability is checked before any file is read; startSpeech still runs only after the
  // tables and languages load.
  if (Status speech = speechAvailable(); !speech.ok()) return failed(speech.toString());
  std::vector<std::string> texts = options.texts;
  std::vector<std::string> names;
  if (!options.namesFile.empty()) {
    if (Status read = readNameList(options.namesFile, names); !read.ok()) return failed(read.toString());
  }
  // Names from the file follow the command-line texts, and the printing loop relies on this order:
  // sayings[i] belongs to texts[i].
  texts.insert(texts.end(), names.begin(), names.end());
  if (!loadPronunciationTables(pronunciationPaths(options.tables), table, error) ||
      !loadNameLanguages(table.languages, error))
    return failed(error);
  if (Status started = startSpeech(options.voice); !started.ok()) return failed(started.toString());
  table.latinRules = options.latinRules;
  // The language map is cleared after loadNameLanguages, so loading errors are still reported when
  // languages are off.
  if (!options.languages) table.languages = {};
  // A names file given but empty skips the checks, prints nothing and returns 0.
  if (texts.empty() && options.namesFile.empty()) return printChecks(table);
  std::vector<Saying> sayings;
  if (!sayingsOf(table, texts, sayings, error)) return failed(error);
  for (size_t i = 0; i < texts.size(); ++i) {
    const Saying& saying = sayings[i];
    printf("%s\t%s\t%s\t/%s/\t%s\t%s\t%s\n", printableText(texts[i]).c_str(), printableText(saying.input).c_str(),
           saying.spoken.c_str(), saying.ipa.c_str(), saying.respelt.c_str(),
           saying.language.empty() ? "-" : saying.language.c_str(), saying.decidedBy.c_str());
  }
  return 0;
}

}  // namespace parlomat
