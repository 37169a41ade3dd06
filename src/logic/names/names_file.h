// A library's names file, "Names.tsv" beside Audio/, which parlomat-tool
// writes: per recording the name as shown, its recording file, the feature
// type, how the name is said (a respelling and IPA) and where the feature
// lies on the Moon. UTF-8, tab-separated, one header line naming the
// columns. Reading it is a pure function of its bytes: a damaged file is read
// as far as it is sound, and what was left out or cut is reported by line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

inline constexpr const char* kNamesFileName = "Names.tsv";

// The header line the tool writes. A reader finds the columns by these
// names, so a later tool may add columns; name and recording are needed.
inline constexpr std::string_view kNamesFileHeader =
    "name\trecording\ttype\trespelling\tipa\tlatitude\tlongitude_east\tdiameter_km";

// Fixed limits of a reading. Bytes past kMaxNamesFileBytes are not looked
// at (give the reader at most one more, so it can tell the file was longer);
// rows past the catalogue's recordings could never be shown.
inline constexpr size_t kMaxNamesFileBytes = size_t(4) << 20;
inline constexpr size_t kMaxNameRows = 3325;       // the catalogue's kMaxImages
inline constexpr size_t kMaxNameBytes = 63;        // a name or recording file, as the catalogue keeps it
inline constexpr size_t kMaxTypeBytes = 63;
inline constexpr size_t kMaxSayingBytes = 255;     // a respelling, or the IPA in UTF-8
// Half the Moon's circumference: no feature is wider.
inline constexpr double kMaxDiameterKm = 5458.0;

struct NameRow {
  std::string name;        // program text (Windows-1252), as the name list shows it
  std::string recording;   // program text: the recording as the catalogue lists it, no ".QebA"
  std::string type;        // program text: "Crater", "Sea" ...
  std::string respelling;  // program text: koh-PUR-nih-kus
  std::string ipa;         // UTF-8 (IPA letters are not in 1252), no slashes
  std::optional<double> latitude;    // degrees north, -90 .. 90
  std::optional<double> longitude;   // degrees east, -180 .. 180
  std::optional<double> diameterKm;  // 0 .. kMaxDiameterKm
};

// Something the reading left out or cut, at a line (1 is the header).
struct NamesFileNote {
  size_t line = 0;
  std::string what;  // UTF-8, the program's words
};

struct NamesFile {
  std::vector<NameRow> rows;  // in the file's order, no two with the same name
  std::vector<NamesFileNote> notes;
};

// Reads the bytes of a names file (at most kMaxNamesFileBytes of them).
NamesFile parseNamesFile(std::string_view bytes);

// A decimal number as the names file and the gazetteer write it: an
// optional sign, digits, and a fraction after a '.' ("-20.0786", "96");
// read the same whatever the process's locale. Nothing for anything else.
std::optional<double> parseDecimal(std::string_view text);

// A longitude, east positive, in -180 .. 180, from one written so or as
// 0 .. 360 east; nothing outside -180 .. 360.
std::optional<double> eastLongitude(double degrees);

}  // namespace parlomat
