/*
 * Drops a leading byte-order mark and splits the text at newlines, skipping blank and '#' lines.
 * Each other line is split at its first tab, and both trimmed fields go to the caller's function;
 * reading stops at the first reason that function gives.
 */
#include "tool/table_lines.h"

namespace parlomat {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  // Trimming '\r' too lets files with CRLF line ends read the same as LF ones.
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool forEachTableLine(std::string_view text, std::string& error,
                      const std::function<void(std::string_view, std::string_view, std::string&)>& take) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final newline leaves empty text, so it adds no line; lineNumber counts skipped lines too,
    // matching what an editor shows.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string_view second = tab == std::string_view::npos ? std::string_view() : trimmed(line.substr(tab + 1));
    std::string why;
    take(trimmed(line.substr(0, tab)), second, why);
    if (!why.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace parlomat
