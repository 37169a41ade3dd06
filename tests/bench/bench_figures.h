// What the benchmarks share: a steady clock and the figures they print.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace parlomat {

using BenchClock = std::chrono::steady_clock;

inline double millisSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// The value below which `share` of `values` lie; -1 with none.
inline double percentile(std::vector<double> values, double share) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}  // namespace parlomat
