/*
 * Parses the library's listing file into a map from decoded path to entry, and reduces request
 * paths to that map's keys. parseLibraryListing checks the first line, then reads a decimal size
 * from each later line and hands the address to addFile. addFile walks the address name by name,
 * decoding each one, creating missing folders on the way and appending new names to their parent's
 * children. Any fault abandons the whole parse. libraryPath works on the text alone, without the
 * listing.
 */
#include "web/library_listing.h"

#include <cstring>

namespace parlomat {

namespace {

// Bytes an address carries as they are; everything else is percent-encoded.
bool isPlainAddressByte(unsigned char c) {
  // '/' and '%' are absent because the caller splits on one and decodes the other.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         strchr("-._~!$&'()*+,;=:@", c) != nullptr;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One name of an address, decoded; nothing when it is not a usable name.
std::optional<std::string> decodedName(std::string_view encoded) {
  std::string name;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const auto c = static_cast<unsigned char>(encoded[i]);
    if (c != '%') {
      if (!isPlainAddressByte(c)) return std::nullopt;
      name += char(c);
      continue;
    }
    // An escape needs two characters after '%': "%4" with size 2 at i = 0 gives 0 + 2 >= 2 and is
    // refused.
    if (i + 2 >= encoded.size()) return std::nullopt;
    int high = hexValue(encoded[i + 1]), low = hexValue(encoded[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // Bytes are kept as decoded, so %C3%A9 becomes the two UTF-8 bytes of é.
    name += char(high * 16 + low);
    i += 2;
  }
  // These checks run after decoding, so "%2F" and "%00" cannot put a separator or NUL in a name,
  // and "%2E%2E" is refused as "..".
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

std::optional<uint64_t> decimal(std::string_view digits) {
  // Fifteen digits stay below 2^53, so the value cannot overflow and is also held exactly as a
  // double.
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + uint64_t(c - '0');
  }
  return value;
}

// Files `address` (its names decoded) under its folders; false when the
// listing contradicts itself.
bool addFile(LibraryListing& listing, std::string_view address, uint64_t size) {
  std::string path;
  std::string_view rest = address;
  while (true) {
    size_t slash = rest.find('/');
    std::optional<std::string> name = decodedName(rest.substr(0, slash));
    if (!name) return false;
    // operator[] only finds the parent here: the root is made by the parser, and every deeper path
    // was emplaced on the previous pass.
    ListedEntry& parent = listing[path];
    // A file cannot have children, so "Audio/A.QebA" followed by "Audio/A.QebA/B" fails here.
    if (!parent.folder) return false;
    std::string child = path.empty() ? *name : path + "/" + *name;
    auto [entry, added] = listing.try_emplace(child);
    if (added) parent.children.push_back(*name);
    path = child;
    if (slash == std::string_view::npos) {
      // The last name must be new, which refuses a file listed twice and a file named like an
      // existing folder.
      if (!added) return false;
      entry->second.size = size;
      entry->second.address = std::string(address);
      return true;
    }
    // An entry that already existed keeps its folder flag, which the check on the next pass then
    // tests.
    if (added) entry->second.folder = true;
    rest.remove_prefix(slash + 1);
  }
}

}  // namespace

std::optional<LibraryListing> parseLibraryListing(std::string_view text) {
  LibraryListing listing;
  // The root is a folder before any line is read, so a listing with only its first line still has
  // "".
  listing[""].folder = true;
  bool first = true;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // This accepts CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kListingFirstLine) return std::nullopt;
      first = false;
      continue;
    }
    size_t space = line.find(' ');
    // Only the first space separates the fields. A later space reaches decodedName and is refused
    // there.
    if (space == std::string_view::npos) return std::nullopt;
    std::optional<uint64_t> size = decimal(line.substr(0, space));
    if (!size || !addFile(listing, line.substr(space + 1), *size)) return std::nullopt;
  }
  // Empty text never had a first line.
  if (first) return std::nullopt;
  return listing;
}

std::optional<std::string> libraryPath(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::nullopt;
  std::vector<std::string_view> names;
  while (true) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    // ".." takes back the last name kept. With none left, the path would leave the library:
    // "Audio/../../Secret" drops Audio, then fails.
    if (name == "..") {
      if (names.empty()) return std::nullopt;
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  std::string joined;
  for (std::string_view name : names) {
    if (!joined.empty()) joined += '/';
    joined += name;
  }
  // "", "." and "Audio/.." all reduce to "", the library itself.
  return joined;
}

}  // namespace parlomat
