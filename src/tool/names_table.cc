/*
 * Builds and merges the rows of the tab-separated names file. Each entry becomes one row through
 * namesFileLine. Rows of an earlier file are kept when their recording was not remade and still
 * exists. namesFileText sorts every row under the header. keptNamesFileLines checks each candidate
 * row by parsing it alone with parseNamesFile, so a row is kept only when that reader takes it as
 * exactly one row with no notes.
 */
#include "tool/names_table.h"

#include <algorithm>
#include <cstdio>

#include "logic/files/file_system.h"
#include "logic/names/names_file.h"
#include "tool/pronunciation_guide.h"

namespace parlomat {

namespace {

// What the C locale prints, the tool never setting another: six decimals,
// trailing zeros dropped.
std::string decimal(double value) {
  char text[64];
  snprintf(text, sizeof text, "%.6f", value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

// A field never holds the file's separators.
std::string field(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string_view secondField(std::string_view line) {
  size_t tab = line.find('\t');
  // A line with no tab gives an empty recording name.
  if (tab == std::string_view::npos) return {};
  line.remove_prefix(tab + 1);
  return line.substr(0, line.find('\t'));
}

}  // namespace

std::string featureTypeOf(std::string_view name, const GazetteerEntry* place) {
  // The gazetteer code wins over the name's word, so "Bench" with code LF is a landing site.
  if (place != nullptr && place->code == "LF") return "Landing site";
  if (place != nullptr && place->code == "AL") return "Albedo feature";
  return featureType(name);
}

std::string namesFileLine(const NameEntry& entry) {
  std::string line = field(entry.name) + "\t" + field(entry.recording) + "\t" + field(entry.type) + "\t" +
                     field(entry.respelling) + "\t" + field(entry.ipa);
  if (entry.place) {
    line += "\t" + decimal(entry.place->latitude) + "\t" + decimal(entry.place->longitude) + "\t" +
            decimal(entry.place->diameterKm);
  } else {
    // Three empty coordinate fields keep eight fields per row, the same count as a row with a
    // place.
    line += "\t\t\t";
  }
  return line;
}

std::vector<std::string> keptNamesFileLines(std::string_view existing, const std::set<std::string>& remade,
                                            const std::filesystem::path& audio) {
  std::vector<std::string> kept;
  // A UTF-8 byte order mark before the header would otherwise fail the header comparison below.
  if (existing.starts_with("\xEF\xBB\xBF")) existing.remove_prefix(3);
  bool header = true;
  while (!existing.empty()) {
    size_t end = existing.find('\n');
    std::string_view line = existing.substr(0, end);
    existing = end == std::string_view::npos ? std::string_view() : existing.substr(end + 1);
    // Rows from CRLF files compare and are kept without their CR.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (header) {
      // The header is the first line, so on a mismatch nothing has been kept yet and the whole
      // earlier file is dropped.
      if (line != kNamesFileHeader) return {};
      header = false;
      continue;
    }
    std::string recording(secondField(line));
    // The recording name is joined onto `audio` after conversion from UTF-8, so "Plato.QebA" is
    // checked as Audio/Plato.QebA.
    if (remade.count(recording) != 0 || !pathExists(audio / pathOfUtf8(recording))) continue;
    // Only a line the program reads whole is worth keeping.
    NamesFile alone = parseNamesFile(std::string(kNamesFileHeader) + "\n" + std::string(line));
    if (alone.rows.size() == 1 && alone.notes.empty()) kept.emplace_back(line);
  }
  return kept;
}

std::string namesFileText(std::vector<std::string> lines) {
  // The name is the first field: lines sort by it.
  std::sort(lines.begin(), lines.end());
  std::string text(kNamesFileHeader);
  text += '\n';
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace parlomat
