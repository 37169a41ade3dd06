/*
 * Formats and redraws a one-line progress bar on standard error. progressLine builds the text, and
 * a ProgressBar carries the count and whether anything is drawn. startProgress decides once, from
 * the terminal width and the total, whether to draw. advanceProgress counts and redraws in place
 * with a carriage return and erase-line. noteAboveProgress clears the bar before its line, and
 * finishProgress clears the bar and stops drawing.
 */
#include "tool/progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "tool/terminal.h"

namespace parlomat {

namespace {

constexpr size_t kBarCells = 30;

// Characters (not bytes) of UTF-8 `text`, at most `columns` of them.
std::string_view firstColumns(std::string_view text, size_t columns) {
  size_t at = 0;
  // used counts lead bytes, and the loop stops at the lead byte of character number columns+1, so
  // that character and its bytes are left out.
  for (size_t used = 0; at < text.size(); ++at) {
    bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts && used++ == columns) break;
  }
  return text.substr(0, at);
}

}  // namespace

std::string progressLine(size_t done, size_t total, std::string_view current, size_t width) {
  // For example 5 of 10 fills 5*30/10 = 15 cells; a total of zero shows the bar full instead of
  // dividing by zero.
  size_t filled = total == 0 ? kBarCells : done * kBarCells / total;
  std::string line = "[" + std::string(filled, '#') + std::string(kBarCells - filled, '-') + "] ";
  line += std::to_string(done) + "/" + std::to_string(total);
  if (line.size() >= width) return line.substr(0, width);
  if (!current.empty() && line.size() + 2 < width) {
    line += "  ";
    line += firstColumns(current, width - line.size());
  }
  return line;
}

ProgressBar startProgress(size_t total) {
  ProgressBar bar;
  bar.total = total;
  bar.shown = errorTerminalWidth() > 0 && total > 0;
  return bar;
}

void advanceProgress(ProgressBar& bar, std::string_view current) {
  ++bar.done;
  if (!bar.shown) return;
  // Leave the last column free so the terminal never wraps the line.
  std::string line = progressLine(bar.done, bar.total, current, std::max<size_t>(errorTerminalWidth(), 2) - 1);
  fprintf(stderr, "\r\033[K%s", line.c_str());
  fflush(stderr);
}

void noteAboveProgress(const ProgressBar& bar, const std::string& line) {
  fprintf(stderr, "%s%s\n", bar.shown ? "\r\033[K" : "", line.c_str());
}

void finishProgress(ProgressBar& bar) {
  if (bar.shown) fprintf(stderr, "\r\033[K");
  bar.shown = false;
}

}  // namespace parlomat
