// The names file a build writes beside Audio/ (logic/names/names_file.h
// reads it): one row per recording, with how its name is said and where
// the feature lies.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tool/gazetteer.h"

namespace parlomat {

struct NameEntry {
  std::string name;        // UTF-8, as listed
  std::string recording;   // its file in Audio, UTF-8
  std::string type;
  std::string respelling;
  std::string ipa;         // no slashes
  std::optional<GazetteerEntry> place;
};

// The kind of feature `name` is, as the pronunciation guide gives it from
// its Latin word; a landing site or albedo feature, which no word shows, as
// the gazetteer knows it.
std::string featureTypeOf(std::string_view name, const GazetteerEntry* place);

// One row of the file, no line end.
std::string namesFileLine(const NameEntry& entry);

// The rows of `existing`, an earlier names file's text, that a new file
// keeps: those of recordings not in `remade` (UTF-8 file names) that
// `audio` still holds. Nothing from a file with another header.
std::vector<std::string> keptNamesFileLines(std::string_view existing, const std::set<std::string>& remade,
                                            const std::filesystem::path& audio);

// The whole file: the header, then `lines` in the order of their names.
std::string namesFileText(std::vector<std::string> lines);

}  // namespace parlomat
