#include "logic/names/names_file.h"

#include <array>
#include <unordered_set>

#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

enum Column { kName, kRecording, kType, kRespelling, kIpa, kLatitude, kLongitude, kDiameter, kColumns };
constexpr std::string_view kColumnNames[kColumns] = {"name",      "recording", "type",           "respelling",
                                                     "ipa",       "latitude",  "longitude_east", "diameter_km"};
constexpr std::string_view kRecordingExtension = ".QebA";
constexpr size_t kMaxNumberLength = 32;
constexpr size_t kMaxColumns = 64;

// The fields of a line into `parts`, whose room is used again from line to
// line; past `most`, the rest is one more field.
void split(std::string_view line, char separator, size_t most, std::vector<std::string_view>& parts) {
  parts.clear();
  for (size_t at = 0;;) {
    if (parts.size() == most) {
      parts.push_back(line.substr(at));
      return;
    }
    size_t end = line.find(separator, at);
    parts.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return;
    at = end + 1;
  }
}

// The bytes that begin one of the characters holdsControl() looks for; a
// whole file is read at start-up, so the rest are passed over at once.
constexpr std::array<bool, 256> kMayBeginControl = [] {
  std::array<bool, 256> may{};
  for (int byte = 0; byte < 0x20; ++byte) may[size_t(byte)] = byte != '\t';
  may[0x7F] = may[0xC2] = may[0xE2] = true;
  return may;
}();

// Controls, and the marks that turn text around when shown: neither belongs
// in a name or its saying. `text` is valid UTF-8.
bool holdsControl(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!kMayBeginControl[byte]) continue;
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
    // U+0080 .. U+009F
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
    // U+200E, U+200F, U+202A .. U+202E, U+2066 .. U+2069
    if (byte == 0xE2 && i + 2 < text.size()) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      const auto third = static_cast<unsigned char>(text[i + 2]);
      if (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) return true;
      if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
    }
  }
  return false;
}

// `text` (valid UTF-8) cut to at most `limit` bytes, at a character's start.
std::string_view cutUtf8(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// A field as a note shows it: in quotes, a long one cut.
std::string quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  std::string_view shown = cutUtf8(text, kShown);
  return "\"" + std::string(shown) + (shown.size() < text.size() ? "...\"" : "\"");
}

// Program text of a UTF-8 field, at most `limit` characters; `longer` tells
// whether it was cut. Few characters take more than four bytes, so no more
// than that is converted.
std::string programText(std::string_view utf8, size_t limit, bool& longer) {
  std::string_view head = cutUtf8(utf8, 4 * limit);
  std::string text = utf8ToCp1252(head);
  longer = head.size() < utf8.size() || text.size() > limit;
  if (text.size() > limit) text.resize(limit);
  return text;
}

// Reads one data line against the header's columns. The row is left out
// (false) when it cannot name a recording; a field it can do without is
// cut or left empty, with a note.
class RowReader {
 public:
  RowReader(const int (&at)[kColumns], size_t fieldCount, std::vector<NamesFileNote>& notes)
      : at_(at), fieldCount_(fieldCount), notes_(notes) {}

  bool read(size_t line, std::string_view text, NameRow& row) {
    line_ = line;
    if (!isValidUtf8(text)) return skip("not UTF-8 text");
    if (holdsControl(text)) return skip("holds a control character");
    split(text, '\t', fieldCount_, fields_);
    if (fields_.size() != fieldCount_) {
      return skip((fields_.size() > fieldCount_ ? "more" : std::to_string(fields_.size())) +
                  " fields where the header names " + std::to_string(fieldCount_));
    }
    std::string_view name = field(kName);
    if (name.empty()) return skip("no name");
    bool longer = false;
    row.name = programText(name, kMaxNameBytes, longer);
    if (longer) return skip("the name is longer than 63 characters");
    std::string_view recording = field(kRecording);
    if (recording.size() <= kRecordingExtension.size() ||
        recording.substr(recording.size() - kRecordingExtension.size()) != kRecordingExtension) {
      return skip("the recording " + quoted(recording) + " is not a file NAME.QebA");
    }
    if (recording.find_first_of("/\\") != std::string_view::npos) {
      return skip("the recording " + quoted(recording) + " is a path, not a file of Audio");
    }
    row.recording = programText(recording.substr(0, recording.size() - kRecordingExtension.size()),
                                kMaxNameBytes - kRecordingExtension.size(), longer);
    if (longer) return skip("the recording's file name is longer than 63 characters");
    if (!names_.insert(row.name).second) return skip("a second row for " + quoted(name));
    row.type = cut("type", field(kType), kMaxTypeBytes);
    row.respelling = cut("respelling", field(kRespelling), kMaxSayingBytes);
    row.ipa = cutIpa(field(kIpa));
    row.latitude = number("latitude", field(kLatitude), -90, 90);
    row.longitude = number("longitude", field(kLongitude), -180, 360);
    if (row.longitude) row.longitude = eastLongitude(*row.longitude);
    row.diameterKm = number("diameter", field(kDiameter), 0, kMaxDiameterKm);
    return true;
  }

 private:
  bool skip(const std::string& why) {
    notes_.push_back({line_, why + ": line left out"});
    return false;
  }

  std::string_view field(Column column) const {
    return at_[column] < 0 ? std::string_view() : fields_[size_t(at_[column])];
  }

  // A field as program text cut to `limit` characters, noted when it was
  // longer.
  std::string cut(const char* what, std::string_view utf8, size_t limit) {
    bool longer = false;
    std::string text = programText(utf8, limit, longer);
    if (longer) {
      notes_.push_back({line_, std::string("the ") + what + " is longer than " + std::to_string(limit) +
                                   " characters: cut"});
    }
    return text;
  }

  std::string cutIpa(std::string_view text) {
    if (text.size() > kMaxSayingBytes) {
      notes_.push_back({line_, "the IPA is longer than " + std::to_string(kMaxSayingBytes) + " bytes: cut"});
    }
    return std::string(cutUtf8(text, kMaxSayingBytes));
  }

  std::optional<double> number(const char* what, std::string_view text, double lowest, double highest) {
    if (text.empty()) return std::nullopt;
    std::optional<double> value = parseDecimal(text);
    if (!value) {
      notes_.push_back({line_, std::string("the ") + what + " " + quoted(text) + " is not a number: left out"});
    } else if (*value < lowest || *value > highest) {
      notes_.push_back({line_, std::string("the ") + what + " " + std::string(text) + " is not within " +
                                   std::to_string(int(lowest)) + " .. " + std::to_string(int(highest)) +
                                   ": left out"});
      value.reset();
    }
    return value;
  }

  const int (&at_)[kColumns];
  size_t fieldCount_;
  std::vector<NamesFileNote>& notes_;
  size_t line_ = 0;
  std::vector<std::string_view> fields_;
  std::unordered_set<std::string> names_;  // program text
};

}  // namespace

NamesFile parseNamesFile(std::string_view bytes) {
  NamesFile file;
  const bool tooLarge = bytes.size() > kMaxNamesFileBytes;
  if (tooLarge) {
    bytes = bytes.substr(0, kMaxNamesFileBytes);
    bytes = bytes.substr(0, bytes.rfind('\n') + 1);  // whole lines only
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  size_t line = 0;
  auto nextLine = [&] {
    size_t end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    ++line;
    return text;
  };

  int at[kColumns];
  std::vector<std::string_view> header;
  split(nextLine(), '\t', kMaxColumns, header);
  for (int column = 0; column < kColumns; ++column) {
    at[column] = -1;
    for (size_t i = 0; i < header.size() && at[column] < 0; ++i) {
      if (header[i] == kColumnNames[column]) at[column] = int(i);
    }
  }
  if (at[kName] < 0 || at[kRecording] < 0 || header.size() > kMaxColumns) {
    file.notes.push_back({1, "not a names file: the first line names no \"name\" and \"recording\" columns"});
    return file;
  }

  RowReader reader(at, header.size(), file.notes);
  while (!bytes.empty()) {
    std::string_view text = nextLine();
    if (text.empty()) continue;
    if (file.rows.size() == kMaxNameRows) {
      file.notes.push_back({line, "more rows than the 3325 recordings the program lists: not read from here"});
      return file;
    }
    NameRow row;
    if (reader.read(line, text, row)) file.rows.push_back(std::move(row));
  }
  if (tooLarge) {
    file.notes.push_back({line + 1, "the file is larger than " + std::to_string(kMaxNamesFileBytes) +
                                        " bytes: not read from here"});
  }
  return file;
}

std::optional<double> parseDecimal(std::string_view text) {
  if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
  bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  // Up to 15 significant digits are exact in a double; later ones are
  // beneath any precision a position needs.
  constexpr int kSignificant = 15;
  uint64_t mantissa = 0;
  int significant = 0;
  int exponent = 0;
  bool digits = false;
  bool fraction = false;
  for (char c : text) {
    if (c == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    if (significant < kSignificant) {
      mantissa = mantissa * 10 + uint64_t(c - '0');
      if (mantissa != 0) ++significant;
      if (fraction) --exponent;
    } else if (!fraction) {
      ++exponent;
    }
  }
  if (!digits) return std::nullopt;
  double scale = 1;
  for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) scale *= 10;
  double value = exponent < 0 ? double(mantissa) / scale : double(mantissa) * scale;
  // No negative zero.
  return negative ? -value + 0.0 : value;
}

std::optional<double> eastLongitude(double degrees) {
  if (degrees < -180 || degrees > 360) return std::nullopt;
  return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace parlomat
