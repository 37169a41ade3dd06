// The library as a web site carries it. A browser cannot list a folder, so
// the site holds one listing file beside the page that names every file of
// the library with its size; each file is fetched by the relative address
// the listing gives. The file is the same whichever host serves it:
//
//   Zeror Parlomat library 1
//   14336 Audio/Tycho.QebA
//   20480 Audio/R%C3%A9aumur.QebA
//
// After the first line, one file a line: its size in bytes, one space, and
// its path below the library as a relative address (each name UTF-8,
// percent-encoded where an address needs it, '/' between names). Folders
// are those the paths pass through.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

inline constexpr std::string_view kListingFirstLine = "Zeror Parlomat library 1";

struct ListedEntry {
  bool folder = false;
  uint64_t size = 0;                  // a file's bytes
  std::string address;                // a file's relative address, as listed
  std::vector<std::string> children;  // a folder's entry names, in listing order
};

// Every entry by its path ("" the library itself, "Audio", "Audio/Tycho.QebA";
// UTF-8 names).
using LibraryListing = std::map<std::string, ListedEntry>;

// The listing in `text`, or nothing when it is not one: a wrong first line,
// a line that is not a size and an address, a name that is empty, "." or
// "..", a path listed twice or both a file and a folder. A listing with
// one such fault is refused whole.
std::optional<LibraryListing> parseLibraryListing(std::string_view text);

// `path` ('/'-separated, relative to the library) reduced to the form the
// listing keys on: no empty or "." names, ".." taking back the name before
// it. Nothing for a path that leaves the library or is absolute.
std::optional<std::string> libraryPath(std::string_view path);

}  // namespace parlomat
