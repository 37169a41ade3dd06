/*
 * Builds a library for whole-program tests: a temporary folder with one short silent recording per
 * name and a tab-separated names table, with the settings and data variables pointed into that
 * folder. It also runs the program on a back-end and looks names up.
 */
#include "program_in_library.h"

#include <charconv>

#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"
#include "recordings.h"

namespace parlomat {

namespace {

// The shortest text that reads back as `value`, whatever the locale.
std::string numberText(double value) {
  // to_chars writes no terminator and ignores the locale, so the string runs from the buffer's
  // start to the returned end pointer; 32 bytes hold any shortest double.
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The place's columns, empty where the gazetteer does not know the name.
std::string placeColumns(const std::optional<MapFeature>& place) {
  // Two tabs leave the three place columns empty but keep the row aligned with the header.
  if (!place) return "\t\t";
  return numberText(place->latitude) + "\t" + numberText(place->longitude) + "\t" + numberText(place->diameterKm);
}

}  // namespace

LibraryFolder::LibraryFolder(const std::vector<LibraryName>& names) {
  // (On Windows both are %APPDATA%: the second wins.)
  config_.set((folder_.path() / "config").string());
  data_.set((folder_.path() / "data").string());
  std::string table = "name\trecording\ttype\trespelling\tipa\tlatitude\tlongitude_east\tdiameter_km\n";
  for (const LibraryName& n : names) {
    // Each recording is named after its name: 0.05 s at 8 kHz rounds to 400 frames. The table's
    // recording column gives the same file name.
    writeRecording(folder_.path() / "Audio" / pathOfUtf8(n.name + ".QebA"), 0.05);
    table += n.name + "\t" + n.name + ".QebA\t" + n.type + "\t" + n.respelling + "\t" + n.ipa + "\t" + placeColumns(n.place) + "\n";
  }
  writeFileBytes(folder_.path() / "Names.tsv", table);
}

// When userDataFolder gives nothing, the temporary folder itself is taken.
std::filesystem::path LibraryFolder::dataFolder() const { return userDataFolder().value_or(folder_.path()); }

const std::vector<LibraryName> kPracticeNames = {
    {"Bellinsgauzen (Bellingshausen)", "Crater", "bel-ins-GOW-zen", "\u02ccb\u025bl\u026ans\u02c8\u0261a\u028az\u0259n", std::nullopt},
    {"Copernicus", "Crater", "koh-PUR-nih-kus", "k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s", std::nullopt},
    {"Kepler", "Crater", "KEP-lur", "\u02c8k\u025bpl\u0259", std::nullopt},
    {"R\u00e9aumur", "Crater", "RAY-oh-myoor", "\u02c8re\u026a\u0259\u028amj\u028a\u0259", std::nullopt},
};

int runProgram(Platform& platform) {
  Parlomat program(platform, systemFileSystem());
  return program.runParlomat();
}

// Linear search that returns the first entry whose name matches exactly.
const LibraryName* findName(const std::vector<LibraryName>& names, const std::string& name) {
  for (const LibraryName& n : names)
    if (n.name == name) return &n;
  return nullptr;
}

}  // namespace parlomat
