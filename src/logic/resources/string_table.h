// The program's string table and version.
#pragma once

#include <cstddef>

namespace parlomat {

inline constexpr int kFirstFeatureLabelID = 546;
inline constexpr int kLastFeatureLabelID = 558;
inline constexpr int kFirstMapViewLabelID = 559;
inline constexpr int kLastMapViewLabelID = 561;
inline constexpr int kFirstDrillLabelID = 562;
inline constexpr int kLastDrillLabelID = 563;
inline constexpr const char* kParlomatVersion = "1.2.1.0";

// Copies string `id` into `buffer` (at most `capacity` - 1 characters,
// terminated) and returns its length. An id not in the table gives the empty
// string and 0.
int loadString(int id, char* buffer, size_t capacity);

}  // namespace parlomat
