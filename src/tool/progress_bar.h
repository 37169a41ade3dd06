// A one-line progress bar on standard error, drawn only on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlomat {

// "[#####-----]  123/1986  Mare Imbrium", at most `width` columns wide.
std::string progressLine(size_t done, size_t total, std::string_view current, size_t width);

struct ProgressBar {
  bool shown = false;  // standard error is a terminal
  size_t done = 0;
  size_t total = 0;
};

ProgressBar startProgress(size_t total);
// One more item done; `current` names it.
void advanceProgress(ProgressBar& bar, std::string_view current);
// Prints a line of its own above the bar (the bar is drawn again on the
// next advance).
void noteAboveProgress(const ProgressBar& bar, const std::string& line);
// Clears the bar's line so that what follows starts on a clean line.
void finishProgress(ProgressBar& bar);

}  // namespace parlomat
