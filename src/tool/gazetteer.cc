/*
 * Reads tab-separated gazetteer lines into entries keyed by field 1. Each entry keeps field 2
 * along with the latitude, the longitude passed through eastLongitude, and the diameter from
 * fields 4 to 6. Blank lines and lines starting with '#' are passed over. A line that is
 * malformed, or that repeats a name, is noted in `skipped` with its line number and does not stop
 * the reading. loadGazetteer reads the file and prefixes each note with the file's path.
 */
#include "tool/gazetteer.h"

#include "logic/names/names_file.h"
#include "tool/data_folder.h"
#include "tool/tool_files.h"

namespace parlomat {

namespace {

constexpr size_t kFields = 7;

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  // Splitting stops at eight fields, so a longer line is reported as having 8 fields, and
  // readEntry refuses any count other than 7.
  while (fields.size() < kFields + 1) {
    size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

Status bad(std::string why) { return Status(Status::BadInput, std::move(why)); }

// The entry `fields` make, or why they make none.
Status readEntry(const std::vector<std::string_view>& fields, GazetteerEntry& entry) {
  if (fields.size() != kFields) return bad(std::to_string(fields.size()) + " fields, not 7");
  if (fields[1].empty()) return bad("no name");
  std::optional<double> latitude = parseDecimal(fields[4]);
  std::optional<double> longitude = parseDecimal(fields[5]);
  std::optional<double> diameter = parseDecimal(fields[6]);
  // Only a parsed longitude is passed to eastLongitude; an empty result refuses the line below.
  if (longitude) longitude = eastLongitude(*longitude);
  if (!latitude || *latitude < -90 || *latitude > 90) return bad("no latitude within -90 .. 90");
  if (!longitude) return bad("no longitude within -180 .. 360");
  if (!diameter || *diameter < 0 || *diameter > kMaxDiameterKm) return bad("no diameter within 0 .. 5458 km");
  entry = {std::string(fields[2]), *latitude, *longitude, *diameter};
  return {};
}

}  // namespace

Gazetteer parseGazetteer(std::string_view text) {
  Gazetteer gazetteer;
  // `number` counts every line, including blanks and comments, so each message names the line as
  // it stands in the file.
  for (size_t number = 1; !text.empty(); ++number) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Accepts CRLF line ends.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string_view> fields = fieldsOf(line);
    GazetteerEntry entry;
    Status read = readEntry(fields, entry);
    // On a repeated name, the first entry is kept and the later line is reported.
    if (read.ok() && !gazetteer.entries.emplace(std::string(fields[1]), entry).second) {
      read = bad("a second entry for \"" + std::string(fields[1]) + "\"");
    }
    if (!read.ok()) gazetteer.skipped.push_back("line " + std::to_string(number) + ": " + read.message());
  }
  return gazetteer;
}

std::filesystem::path defaultGazetteerPath() { return dataFolder() / kGazetteerFileName; }

Status loadGazetteer(const std::filesystem::path& path, Gazetteer& gazetteer) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) return read;
  gazetteer = parseGazetteer(text);
  for (std::string& skipped : gazetteer.skipped) skipped = utf8Of(path) + ": " + skipped;
  return {};
}

}  // namespace parlomat
