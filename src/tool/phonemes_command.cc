#include "tool/phonemes_command.h"

#include <cstdio>

#include "tool/speech.h"

namespace parlomat {

bool checkTable(const PronunciationTable& table, std::vector<TableCheck>& checks,
                std::string& error) {
  checks.clear();
  for (const Pronunciation& entry : table.entries) {
    TableCheck check{entry, {}, {}, false};
    std::string input = speechInput(table, entry.word);
    if (!spokenPhonemes(input, false, check.spoken, error)) return false;
    if (!spokenPhonemes(input, true, check.ipa, error)) return false;
    check.matches = samePhonemes(entry.phonemes, check.spoken);
    checks.push_back(check);
  }
  return true;
}

int runPhonemes(const std::vector<std::string>& texts, const std::string& voice,
                const std::string& tablePath) {
  PronunciationTable table;
  std::string error;
  std::string path = tablePath.empty() ? defaultPronunciationsPath().string() : tablePath;
  if (!loadPronunciations(path, table, error) || !startSpeech(voice, error)) {
    fprintf(stderr, "parlomat-tool: %s\n", error.c_str());
    return 1;
  }
  if (texts.empty()) {
    std::vector<TableCheck> checks;
    if (!checkTable(table, checks, error)) {
      fprintf(stderr, "parlomat-tool: %s\n", error.c_str());
      return 1;
    }
    int status = 0;
    for (const TableCheck& check : checks) {
      printf("%s\t%s\t%s\t/%s/\t%s\n", check.entry.word.c_str(), check.entry.phonemes.c_str(),
             check.spoken.c_str(), check.ipa.c_str(), check.matches ? "ok" : "DIFFERS");
      if (!check.matches) status = 1;
    }
    return status;
  }
  for (const std::string& text : texts) {
    std::string input = speechInput(table, text);
    std::string spoken;
    std::string ipa;
    if (!spokenPhonemes(input, false, spoken, error) || !spokenPhonemes(input, true, ipa, error)) {
      fprintf(stderr, "parlomat-tool: %s\n", error.c_str());
      return 1;
    }
    printf("%s\t%s\t%s\t/%s/\n", text.c_str(), input.c_str(), spoken.c_str(), ipa.c_str());
  }
  return 0;
}

}  // namespace parlomat
