// How the dialog controls behave on every back-end, written once:
// type-ahead, copying text out, the timer's floor and the keys that end a
// dialog. A back-end keeps the widgets and calls these.
#pragma once

#include <climits>
#include <cstddef>
#include <string_view>

#include "logic/lists/name_order.h"
#include "platform/platform.h"

namespace parlomat {

// The first row that begins with `typed` as the name order compares
// letters; -1 when none does or nothing is typed.
template <typename RowText>
int typeAheadRow(int count, const char* typed, RowText rowText) {
  if (typed == nullptr || typed[0] == 0) return -1;
  for (int row = 0; row < count; ++row)
    if (nameHasPrefix(rowText(row), typed)) return row;
  return -1;
}

// Platform::getItemText and listGetText: at most `capacity` - 1 bytes of
// `text` into `buffer`, terminated; the number copied. Nothing for a null
// buffer or no capacity.
size_t copyTextOut(std::string_view text, char* buffer, size_t capacity);

// The period a timer really gets: never below 10 ms, as on the system the
// program was made for, and never beyond what a signed 32-bit count holds.
inline constexpr unsigned kMinimumTimerPeriodMs = 10;
inline constexpr unsigned timerPeriodMs(unsigned requested) {
  if (requested < kMinimumTimerPeriodMs) return kMinimumTimerPeriodMs;
  return requested > unsigned(INT_MAX) ? unsigned(INT_MAX) : requested;
}

// The command a key sends to the dialog procedure: Enter the default button
// (kIdOk, even when hidden), Escape and the close box kIdCancel; the
// procedure decides whether the dialog ends.
enum class DialogKey { Enter, Escape, Close };
inline constexpr int commandForKey(DialogKey key) { return key == DialogKey::Enter ? kIdOk : kIdCancel; }

}  // namespace parlomat
