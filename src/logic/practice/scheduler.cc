/*
 * Computes a card's next state after one answer. reviewCard first updates stability and difficulty
 * through the memory model: initial values for a new card, short-term stability for an answer less
 * than a whole day after the last, and recall or forget stability otherwise. It then sets the due
 * time either from the learning or relearning steps (seconds) or from a review interval in whole
 * days. That interval follows from the desired retention and is capped at the maximum; when fuzz
 * is on and it is three days or more, it is spread by intervalSpread and the caller's draw. No
 * state is kept between calls.
 */
#include "logic/practice/scheduler.h"

#include <algorithm>
#include <cmath>

namespace parlomat {

namespace {

// Whole days from `from` to `to`, rounded down (so a little before is -1).
int64_t daysBetween(int64_t from, int64_t to) {
  int64_t seconds = to - from;
  // C++ division truncates toward zero, so a negative remainder steps one day lower: -1 s gives 0
  // - 1 = -1, while 86399 s gives 0.
  return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
}

// Rounds halves to the even neighbour, as the reference's arithmetic does.
int64_t roundHalfEven(double value) {
  double below = std::floor(value);
  auto whole = int64_t(below);
  double rest = value - below;
  // 2.5 stays 2 because 2 is even, 3.5 becomes 4, and 2.6 becomes 3.
  if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) ++whole;
  return whole;
}

int64_t reviewIntervalDays(const SchedulerSettings& settings, double stability) {
  double days = intervalForRetention(settings.parameters, settings.desiredRetention, stability);
  // Capped before it becomes a whole number, so no stability overflows it.
  days = std::min(days, double(settings.maximumInterval));
  // The lower bound of 1 keeps a tiny stability from scheduling a review for the same day: 0.4
  // days rounds to 0 and becomes 1.
  return std::clamp<int64_t>(roundHalfEven(days), 1, settings.maximumInterval);
}

int64_t fuzzed(const SchedulerSettings& settings, int64_t days, double draw) {
  // With fuzz off, or under three days, the interval passes unchanged, so a 2-day interval is
  // never spread.
  if (!settings.fuzz || days < 3) return days;
  IntervalSpread spread = intervalSpread(days, settings.maximumInterval);
  draw = std::clamp(draw, 0.0, 1.0);
  // For 11 days the spread is 9 to 13, five days wide: a draw of 0.64 gives 0.64 * 5 + 9 = 12.2,
  // so 12; a draw of 0.4166 gives 11.08, so 11.
  double picked = draw * double(spread.longest - spread.shortest + 1) + double(spread.shortest);
  return std::min(roundHalfEven(picked), settings.maximumInterval);
}

// The interval of a learning step rated Hard: between the first two steps,
// or half again the only one; later steps repeat.
int64_t hardStepInterval(const std::vector<int64_t>& steps, int step) {
  // One step of 600 s gives 600 + 300 = 900.
  if (step == 0 && steps.size() == 1) return steps[0] + steps[0] / 2;
  // Steps of 60 and 600 s give 330.
  if (step == 0) return (steps[0] + steps[1]) / 2;
  // reviewCard sends a step at or past the end of the list to review unless the answer is Again,
  // so this index stays in range.
  return steps[size_t(step)];
}

}  // namespace

IntervalSpread intervalSpread(int64_t days, int64_t maximumInterval) {
  struct Range {
    double start, end, factor;
  };
  static constexpr Range kRanges[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e300, 0.05}};
  double delta = 1.0;
  // Each range adds its factor per day of overlap. For 11 days: 1 + 0.15 * 4.5 + 0.1 * 4 = 2.075,
  // so 8.925 rounds to 9 and 13.075 to 13.
  for (const Range& range : kRanges) delta += range.factor * std::max(std::min(double(days), range.end) - range.start, 0.0);
  int64_t shortest = std::max<int64_t>(2, roundHalfEven(double(days) - delta));
  int64_t longest = std::min(roundHalfEven(double(days) + delta), maximumInterval);
  // Taking the smaller value keeps shortest no greater than longest when the maximum pulls longest
  // below 2.
  return {std::min(shortest, longest), longest};
}

double retrievability(const SchedulerSettings& settings, const Card& card, int64_t now) {
  if (card.state == CardState::New) return 0;
  // A clock set before the last answer gives negative days, counted as 0, so retrievability is 1.
  int64_t elapsed = std::max<int64_t>(0, daysBetween(card.lastReview, now));
  return forgettingCurve(settings.parameters, double(elapsed), card.stability);
}

Card reviewCard(const SchedulerSettings& settings, const Card& card, Grade grade, int64_t now, double fuzzDraw) {
  const FsrsParameters& w = settings.parameters;
  Card next = card;
  // A new card has no meaningful lastReview, so it is excluded before days are counted.
  const bool sameDay = card.state != CardState::New && daysBetween(card.lastReview, now) < 1;
  if (card.state == CardState::New) {
    next.stability = initialStability(w, grade);
    next.difficulty = initialDifficulty(w, grade);
    next.state = CardState::Learning;
    next.step = 0;
  } else {
    if (sameDay) {
      next.stability = shortTermStability(w, card.stability, grade);
    } else {
      double recall = retrievability(settings, card, now);
      next.stability = grade == Grade::Again ? forgetStability(w, card.difficulty, card.stability, recall)
                                             : recallStability(w, card.difficulty, card.stability, recall, grade);
    }
    next.difficulty = nextDifficulty(w, card.difficulty, grade);
  }

  // Seconds until the name is due again; a review interval is whole days.
  int64_t interval = 0;
  // Shares `next` and `interval` with every branch that ends in review, so the state, step and
  // interval are set together.
  auto toReview = [&] {
    next.state = CardState::Review;
    next.step = 0;
    interval = fuzzed(settings, reviewIntervalDays(settings, next.stability), fuzzDraw) * kSecondsPerDay;
  };
  // Only a card that was already in Review arrives here, because a new card was just moved to
  // Learning.
  if (next.state == CardState::Review) {
    if (grade != Grade::Again) {
      toReview();
    } else if (settings.relearningSteps.empty()) {
      toReview();
    } else {
      next.state = CardState::Relearning;
      next.step = 0;
      interval = settings.relearningSteps[0];
    }
  } else {
    const std::vector<int64_t>& steps =
        next.state == CardState::Learning ? settings.learningSteps : settings.relearningSteps;
    // A step beyond the steps there are (they were shortened since) ends them.
    if (steps.empty() || (size_t(next.step) >= steps.size() && grade != Grade::Again)) {
      toReview();
    } else if (grade == Grade::Again) {
      // Again restarts the steps from the first one.
      next.step = 0;
      interval = steps[0];
    } else if (grade == Grade::Hard) {
      interval = hardStepInterval(steps, next.step);
    } else if (grade == Grade::Good && size_t(next.step) + 1 < steps.size()) {
      ++next.step;
      interval = steps[size_t(next.step)];
    } else {
      toReview();
    }
  }
  // Review intervals were already converted to seconds, so due is always now plus seconds.
  next.due = now + interval;
  next.lastReview = now;
  return next;
}

}  // namespace parlomat
