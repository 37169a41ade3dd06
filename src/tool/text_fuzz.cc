// Fuzz target: the program's text conversions, with the properties they
// promise.
//  - Every byte string survives 1252 -> UTF-8 -> 1252.
//  - The 1252 spelling of valid UTF-8 reads back as itself; text that is not
//    UTF-8 is kept byte for byte.
//  - A plain spelling keeps the length and leaves no accented letter.
//  - The entries of a folder (the input's lines) get spellings no two alike;
//    a name whose UTF-8 form is exactly its spelling keeps it; the listing's
//    order changes nothing.
//  - A name the tool accepts has a file name the program reads back as it.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "logic/names/plain_letters.h"
#include "logic/text/folder_spellings.h"
#include "logic/text/text_1252.h"
#include "tool/recording_names.h"

namespace parlomat {

namespace {

void require(bool holds) {
  if (!holds) abort();
}

std::vector<std::string> lines(std::string_view text) {
  std::set<std::string> unique;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.find('\0') == std::string_view::npos) unique.emplace(line);
    start = end + 1;
  }
  return {unique.begin(), unique.end()};
}

void checkConversions(std::string_view text) {
  require(utf8ToCp1252(cp1252ToUtf8(text)) == text);
  require(isValidUtf8(cp1252ToUtf8(text)));
  std::string spelled = utf8ToCp1252(text);
  if (!isValidUtf8(text)) {
    require(spelled == text);
    return;
  }
  require(utf8ToCp1252(cp1252ToUtf8(spelled)) == spelled);
}

void checkPlainSpelling(std::string_view text) {
  std::string name(text.substr(0, 255));
  Str255 pascal;
  pascal[0] = static_cast<unsigned char>(name.size());
  std::copy(name.begin(), name.end(), pascal + 1);
  hiAsciiToFileName(pascal);
  require(pascal[0] == name.size());
  for (size_t i = 1; i <= name.size(); ++i) {
    require(hiAsciiToLow(char(pascal[i])) == char(pascal[i]));
  }
}

void checkFolderSpellings(std::vector<std::string> names) {
  std::vector<std::string> spellings = parlomat::distinctSpellings(names);
  require(spellings.size() == names.size());
  require(std::set<std::string>(spellings.begin(), spellings.end()).size() == names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    std::string reading = utf8ToCp1252(names[i]);
    if (cp1252ToUtf8(reading) == names[i]) require(spellings[i] == reading);
  }
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  std::vector<std::string> again = parlomat::distinctSpellings(reversed);
  for (size_t i = 0; i < names.size(); ++i) require(again[names.size() - 1 - i] == spellings[i]);
}

void checkRecordingName(const std::string& name) {
  if (!nameProblems(name).empty()) return;
  std::string fileName = recordingFileName(name);
  require(utf8ToCp1252(fileName) == utf8ToCp1252(name) + std::string(kRecordingExtension));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  checkConversions(text);
  checkPlainSpelling(text);
  std::vector<std::string> names = lines(text);
  checkFolderSpellings(names);
  for (const std::string& name : names) checkRecordingName(name);
  return 0;
}

}  // namespace parlomat
