// When a name comes back: FSRS-6's scheduler with its published defaults,
// as py-fsrs 6 schedules a card. A new name goes through short learning
// steps (1 and 10 minutes), a forgotten one through a relearning step (10
// minutes); then it is due after whole days, as many as keep the chance of
// recalling it at 90 %, spread a little ("fuzz") so that names learned
// together come back apart. Times are seconds since 1970-01-01 UTC from the
// caller's clock; the scheduler has none of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/practice/memory_model.h"

namespace parlomat {

inline constexpr int64_t kSecondsPerDay = 86400;

enum class CardState : uint8_t { New, Learning, Review, Relearning };

// What the scheduler knows of one name.
struct Card {
  CardState state = CardState::New;
  int step = 0;            // the learning or relearning step reached
  double stability = 0;    // days; meaningless while New
  double difficulty = 0;   // 1 to 10; meaningless while New
  int64_t due = 0;         // when it should come back; a New name is due at once
  int64_t lastReview = 0;  // when it was last answered; meaningless while New
};

struct SchedulerSettings {
  FsrsParameters parameters = kFsrs6DefaultParameters;
  double desiredRetention = 0.9;
  std::vector<int64_t> learningSteps = {60, 600};  // seconds
  std::vector<int64_t> relearningSteps = {600};    // seconds
  int64_t maximumInterval = 36500;                 // days
  bool fuzz = true;
};

// The card after an answer given at `now`. `fuzzDraw`, in [0, 1), picks the
// day within the spread of a review interval of three days or more; the
// caller draws it (deterministically, from its seed).
Card reviewCard(const SchedulerSettings& settings, const Card& card, Grade grade, int64_t now, double fuzzDraw);

// The chance that the name is recalled at `now`: 0 for a New name, and
// counted in whole days since the last answer.
double retrievability(const SchedulerSettings& settings, const Card& card, int64_t now);

// The days a review interval of `days` may be spread to, both included.
struct IntervalSpread {
  int64_t shortest;
  int64_t longest;
};
IntervalSpread intervalSpread(int64_t days, int64_t maximumInterval);

}  // namespace parlomat
