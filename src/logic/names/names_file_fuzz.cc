// Fuzz target: a library's names file. Whatever the bytes, every row read
// keeps the limits and ranges the program relies on, names are unique, each
// note points into the file, and a damaged line added after the file takes
// none of its rows away.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "logic/names/names_file.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

void require(bool holds) {
  if (!holds) abort();
}

bool within(const std::optional<double>& value, double lowest, double highest) {
  return !value || (std::isfinite(*value) && *value >= lowest && *value <= highest);
}

bool sameRows(const NamesFile& a, const NamesFile& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (size_t i = 0; i < a.rows.size(); ++i) {
    const NameRow& x = a.rows[i];
    const NameRow& y = b.rows[i];
    if (x.name != y.name || x.recording != y.recording || x.type != y.type || x.respelling != y.respelling ||
        x.ipa != y.ipa || x.latitude != y.latitude || x.longitude != y.longitude || x.diameterKm != y.diameterKm)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NamesFile file = parseNamesFile(bytes);

  require(file.rows.size() <= kMaxNameRows);
  std::set<std::string> names;
  for (const NameRow& row : file.rows) {
    require(!row.name.empty() && row.name.size() <= kMaxNameBytes);
    require(!row.recording.empty() && row.recording.size() + 5 <= kMaxNameBytes);
    require(row.type.size() <= kMaxTypeBytes && row.respelling.size() <= kMaxSayingBytes);
    require(row.ipa.size() <= kMaxSayingBytes && isValidUtf8(row.ipa));
    require(within(row.latitude, -90, 90) && within(row.longitude, -180, 180) &&
            within(row.diameterKm, 0, kMaxDiameterKm));
    require(names.insert(row.name).second);
  }
  size_t lines = 1;
  for (char c : bytes) lines += c == '\n';
  for (const NamesFileNote& note : file.notes) require(note.line >= 1 && note.line <= lines + 1 && !note.what.empty());

  // A bad line after the last one leaves the rows as they were.
  if (size < kMaxNamesFileBytes / 2 && file.rows.size() < kMaxNameRows) {
    std::string damaged(bytes);
    damaged += "\nbad\x01line\n";
    require(sameRows(parseNamesFile(damaged), file));
  }
  return 0;
}

}  // namespace parlomat
