/*
 * Splits a names text into trimmed names line by line, and reads a file whole before splitting it.
 */
#include "tool/name_list.h"

#include "tool/tool_files.h"

namespace parlomat {

std::vector<std::string> parseNameList(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Taking the rest after the newline, or nothing when there is no newline, ends the loop on the
    // last line whether or not it has a line end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    size_t last = line.find_last_not_of(" \t\r");
    // Here `last` is never npos, because `first` found a character that is not a space; "  Tycho
    // \r" gives "Tycho".
    names.emplace_back(line.substr(first, last - first + 1));
  }
  return names;
}

Status readNameList(const std::filesystem::path& path, std::vector<std::string>& names) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) return read;
  names = parseNameList(text);
  return {};
}

}  // namespace parlomat
