// The IAU gazetteer of lunar names (data/moon-nomenclature.tsv): where each
// named feature lies and how wide it is, for the names file of a library.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

inline constexpr const char* kGazetteerFileName = "moon-nomenclature.tsv";

struct GazetteerEntry {
  std::string code;   // the IAU's type code: AA crater, LF landing site name ...
  double latitude;    // degrees north
  double longitude;   // degrees east, -180 .. 180
  double diameterKm;
};

struct Gazetteer {
  std::map<std::string, GazetteerEntry> entries;  // by name, UTF-8
  std::vector<std::string> skipped;               // "line N: why", for lines left out
};

// Lines "id TAB name TAB code TAB type TAB latitude TAB longitude TAB
// diameter" (longitude east, 0 .. 360 or -180 .. 180); '#' begins a comment
// line. A line that does not read is left out and told in `skipped`.
Gazetteer parseGazetteer(std::string_view text);

// The gazetteer in the tool's data folder.
std::filesystem::path defaultGazetteerPath();

// Reads and parses the gazetteer at `path`.
Status loadGazetteer(const std::filesystem::path& path, Gazetteer& gazetteer);

}  // namespace parlomat
