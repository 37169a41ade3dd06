/*
 * Picks the next name to practise and counts the learner's standing over one set of names, reading
 * both from a Progress and a Moment. nextName scans the set once and keeps the best candidate of
 * three kinds: due, never answered, and in short steps due soon. It then returns the first kind
 * that has one. countPractice tallies the same set. Both limit new names through startedToday,
 * which looks at every name in the progress, not only the given set.
 */
#include "logic/practice/practice_queue.h"

#include <algorithm>
#include <tuple>

#include "logic/practice/checksums.h"

namespace parlomat {

namespace {

// C++ division truncates toward zero, so a negative remainder steps the quotient down one; with a
// positive divisor this gives floor, e.g. floorDiv(-5, 10): -5/10 = 0, -5%10 = -5, result -1, so
// moments before 1970 land on the day before.
int64_t floorDiv(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Each name's firstAnswer is read in now's offset, so a name first answered one minute before UTC
// midnight counts as today one hour east.
int startedToday(const Progress& progress, Moment now) {
  int64_t today = dayOf(now);
  int started = 0;
  for (const auto& [name, known] : progress.names)
    if (dayOf({known.firstAnswer, now.utcOffset}) == today) ++started;
  return started;
}

// Only these states may be taken early; a Review card waits until it is due.
bool inSteps(const Card& card) {
  return card.state == CardState::Learning || card.state == CardState::Relearning;
}

}  // namespace

int64_t dayOf(Moment moment) { return floorDiv(moment.seconds + moment.utcOffset, kSecondsPerDay); }

int64_t nextDayStart(Moment moment) { return (dayOf(moment) + 1) * kSecondsPerDay - moment.utcOffset; }

std::optional<std::string> nextName(const Progress& progress, std::span<const std::string> names,
                                    const QueueSettings& settings, Moment now) {
  // The best of each kind: earliest due (then name), and the new name of
  // the lowest draw (then name).
  const std::string* due = nullptr;
  const std::string* early = nullptr;
  const std::string* fresh = nullptr;
  int64_t dueAt = 0, earlyAt = 0;
  uint64_t freshDraw = 0;
  for (const std::string& name : names) {
    const NameProgress* known = findName(progress, name);
    if (known == nullptr) {
      // The draw depends only on the seed and the name, so the set's order never changes which new
      // name wins; std::tie breaks equal draws by name.
      uint64_t draw = mix64(progress.header.seed ^ fnv1a64(name));
      if (fresh == nullptr || std::tie(draw, name) < std::tie(freshDraw, *fresh)) {
        fresh = &name;
        freshDraw = draw;
      }
      continue;
    }
    int64_t at = known->card.due;
    if (at <= now.seconds) {
      if (due == nullptr || std::tie(at, name) < std::tie(dueAt, *due)) {
        due = &name;
        dueAt = at;
      }
    } else if (inSteps(known->card) && at <= now.seconds + settings.learnAhead) {
      if (early == nullptr || std::tie(at, name) < std::tie(earlyAt, *early)) {
        early = &name;
        earlyAt = at;
      }
    }
  }
  // Due names outrank new ones, and new ones outrank early steps.
  if (due != nullptr) return *due;
  // startedToday walks every name in the progress, and it runs only when a new candidate exists.
  if (fresh != nullptr && startedToday(progress, now) < settings.newPerDay) return *fresh;
  if (early != nullptr) return *early;
  return std::nullopt;
}

PracticeCounts countPractice(const Progress& progress, std::span<const std::string> names,
                             const QueueSettings& settings, Moment now) {
  PracticeCounts counts;
  // Overdue names count too, since only the upper bound is checked.
  const int64_t dayEnd = nextDayStart(now);
  const int64_t weekAgo = now.seconds - 7 * kSecondsPerDay;
  for (const std::string& name : names) {
    const NameProgress* known = findName(progress, name);
    if (known == nullptr) {
      ++counts.unseen;
      continue;
    }
    if (known->card.due < dayEnd) ++counts.dueToday;
    if (known->card.state == CardState::Review) ++counts.learned;
    for (auto place = known->answers.rbegin(); place != known->answers.rend(); ++place) {
      const Answer& answer = progress.answers[*place];
      // The window is (weekAgo, now]: an answer exactly seven days old, or one in the future, is
      // left out.
      if (answer.time <= weekAgo || answer.time > now.seconds) continue;
      ++counts.answers7;
      if (isRight(answer)) ++counts.right7;
    }
  }
  // The clamp keeps the result between 0 and this set's unseen names, e.g. newPerDay 4, started 2,
  // unseen 3 gives 2; newPerDay 50 gives 48, clamped to 3.
  counts.newToday = std::clamp(settings.newPerDay - startedToday(progress, now), 0, counts.unseen);
  return counts;
}

}  // namespace parlomat
