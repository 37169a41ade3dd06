// Which name comes next, and how far the learner is, over a set of names
// (the current filter's). Names that are due come first, the most overdue
// first; then names never practised, up to a daily limit, in an order drawn
// from the library's seed; then, when nothing else is left, names in their
// short learning steps that fall due within the next minutes. A day is the
// learner's own: it starts at local midnight.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "logic/practice/progress.h"

namespace parlomat {

// A moment on the program's clock: seconds since 1970-01-01 UTC, and how
// far the learner's local time is ahead of UTC, which says where days begin.
struct Moment {
  int64_t seconds = 0;
  int32_t utcOffset = 0;
};

struct QueueSettings {
  int newPerDay = 20;            // names never practised that may start each day
  int64_t learnAhead = 20 * 60;  // seconds a learning step may be taken early
};

// The local day of `moment`, and the UTC second the next one begins at.
int64_t dayOf(Moment moment);
int64_t nextDayStart(Moment moment);

// The name to practise next among `names` (Windows-1252), or nothing when
// none is due and no new one may start today.
std::optional<std::string> nextName(const Progress& progress, std::span<const std::string> names,
                                    const QueueSettings& settings, Moment now);

struct PracticeCounts {
  int dueToday = 0;    // practised names due before the day ends
  int newToday = 0;    // names never practised that may still start today
  int unseen = 0;      // names never practised
  int learned = 0;     // names past their learning steps and not forgotten since
  int answers7 = 0;    // answers over the last 7 days (7 x 24 hours)
  int right7 = 0;      // of which right (see isRight)
};

// The counts over `names`; the daily limit counts the names started today in
// any set.
PracticeCounts countPractice(const Progress& progress, std::span<const std::string> names,
                             const QueueSettings& settings, Moment now);

}  // namespace parlomat
