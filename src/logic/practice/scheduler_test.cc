/*
 * Checks the scheduler against reference values for its default settings. Most tests feed
 * reviewCard a sequence of answers, each given at the card's previous due time, and compare
 * intervals, states, steps, stability and difficulty. Fuzz is turned off except where the draw or
 * the memory state alone is under test. Days are counted from lastReview to due with truncating
 * division, so a step of minutes counts as 0 days.
 */
#include "logic/practice/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlomat {

namespace {

// Reference values: py-fsrs 6 (open-spaced-repetition/py-fsrs,
// tests/test_basic.py), the scheduler with FSRS-6's default parameters,
// learning steps 1 and 10 minutes, a relearning step of 10 minutes.
constexpr int64_t kStart = 1669725000;  // 2022-11-29 12:30:00 UTC
constexpr int64_t kMinute = 60;

// Without fuzz the draw passed to reviewCard has no effect, so intervals depend only on the
// answers.
SchedulerSettings withoutFuzz() {
  SchedulerSettings settings;
  settings.fuzz = false;
  return settings;
}

// A learning or relearning step of minutes yields 0 here, which is why the expected list contains
// zeros.
int64_t intervalDays(const Card& card) { return (card.due - card.lastReview) / kSecondsPerDay; }

// Six Goods, two lapses, then five Goods: the first Again moves the card to relearning and the
// second repeats that step.
const Grade kGoodsAndLapses[] = {Grade::Good,  Grade::Good, Grade::Good, Grade::Good, Grade::Good,
                                 Grade::Good,  Grade::Again, Grade::Again, Grade::Good, Grade::Good,
                                 Grade::Good,  Grade::Good, Grade::Good};

// test_review_card: each answer given when the name is due.
TEST(Scheduler, IntervalsOfGoodsAndLapsesMatchPyFsrs) {
  const SchedulerSettings settings = withoutFuzz();
  Card card;
  int64_t now = kStart;
  std::vector<int64_t> intervals;
  for (Grade grade : kGoodsAndLapses) {
    card = reviewCard(settings, card, grade, now, 0);
    intervals.push_back(intervalDays(card));
    // Answering exactly at the due time makes every answer after the first a not-same-day review,
    // except where a step is only minutes long.
    now = card.due;
  }
  // The two zeros after 498 are the relearning step of 600 s, given twice. The Good that follows
  // has no further relearning step, so the card returns to review after 2 days.
  EXPECT_EQ(intervals, (std::vector<int64_t>{0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21}));
  EXPECT_EQ(card.state, CardState::Review);
}

// test_memo_state: answers 0, 0, 1, 3, 8 and 21 days apart.
TEST(Scheduler, StabilityAndDifficultyMatchPyFsrs) {
  const SchedulerSettings settings;
  const Grade grades[] = {Grade::Again, Grade::Good, Grade::Good, Grade::Good, Grade::Good, Grade::Good};
  // The first two answers fall at the same moment, so the second goes through short-term stability
  // rather than recall stability.
  const int64_t gaps[] = {0, 0, 1, 3, 8, 21};
  Card card;
  int64_t now = kStart;
  for (int i = 0; i < 6; ++i) {
    now += gaps[i] * kSecondsPerDay;
    // Fuzz is on here, but only stability and difficulty are checked, and the draw does not affect
    // them.
    card = reviewCard(settings, card, grades[i], now, 0.5);
  }
  EXPECT_NEAR(card.stability, 53.62691, 1e-4);
  EXPECT_NEAR(card.difficulty, 6.3574867, 1e-4);
}

// test_repeated_correct_reviews
TEST(Scheduler, EasyAnswersBringDifficultyDownToOne) {
  Card card;
  // All ten answers come at the same moment, so each after the first takes the same-day path. The
  // test expects exactly 1.0, not merely something near it.
  for (int i = 0; i < 10; ++i) card = reviewCard(withoutFuzz(), card, Grade::Easy, kStart, 0);
  EXPECT_EQ(card.difficulty, 1.0);
}

// test_fuzz: py-fsrs draws from Python's generator; the first draw after
// random.seed(42) is 0.6394267984578837, after random.seed(12345)
// 0.41661987254534116. Only the third answer's 11 days are spread (the
// second's 2 days are too short), so each run takes the seed's first draw.
TEST(Scheduler, SpreadIntervalsMatchPyFsrs) {
  const SchedulerSettings settings;
  struct Case {
    double draw;
    int64_t days;
  } cases[] = {{0.6394267984578837, 12}, {0.41661987254534116, 11}};
  for (const Case& c : cases) {
    Card card = reviewCard(settings, Card{}, Grade::Good, kStart, c.draw);
    // The first Good leaves a 10-minute step and this one goes to review with 2 days, which is too
    // short to spread.
    card = reviewCard(settings, card, Grade::Good, card.due, c.draw);
    const int64_t previousDue = card.due;
    card = reviewCard(settings, card, Grade::Good, card.due, c.draw);
    // The third answer is given at previousDue, so this difference is the spread interval itself:
    // 12 days for the first draw and 11 for the second.
    EXPECT_EQ((card.due - previousDue) / kSecondsPerDay, c.days) << c.draw;
  }
  // The spread of 11 days is 9 to 13: the lowest and highest draws reach its ends.
  EXPECT_EQ(intervalSpread(11, 36500).shortest, 9);
  EXPECT_EQ(intervalSpread(11, 36500).longest, 13);
}

// test_good/again/hard/easy_learning_steps, test_review_state, test_relearning
TEST(Scheduler, LearningAndRelearningStepsMatchPyFsrs) {
  const SchedulerSettings settings = withoutFuzz();
  struct Step {
    Grade grade;
    CardState state;
    int step;
    int64_t seconds;  // until due; 0: a review interval of a day or more
  };
  struct Case {
    const char* label;
    std::vector<Step> steps;
  } cases[] = {
      {"good, good", {{Grade::Good, CardState::Learning, 1, 10 * kMinute}, {Grade::Good, CardState::Review, 0, 0}}},
      {"again", {{Grade::Again, CardState::Learning, 0, kMinute}}},
      {"hard", {{Grade::Hard, CardState::Learning, 0, 330}}},
      {"easy", {{Grade::Easy, CardState::Review, 0, 0}}},
      {"a lapse and its relearning",
       {{Grade::Good, CardState::Learning, 1, 10 * kMinute},
        {Grade::Good, CardState::Review, 0, 0},
        {Grade::Good, CardState::Review, 0, 0},
        {Grade::Again, CardState::Relearning, 0, 10 * kMinute},
        {Grade::Again, CardState::Relearning, 0, 10 * kMinute},
        {Grade::Good, CardState::Review, 0, 0}}},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case it belongs to.
    SCOPED_TRACE(c.label);
    Card card;
    int64_t now = kStart;
    for (const Step& step : c.steps) {
      card = reviewCard(settings, card, step.grade, now, 0);
      EXPECT_EQ(card.state, step.state);
      EXPECT_EQ(card.step, step.step);
      // A zero in the table means a review interval, whose exact length depends on stability, so
      // only its one-day minimum is checked.
      if (step.seconds > 0)
        EXPECT_EQ(card.due - now, step.seconds);
      else
        EXPECT_GE(card.due - now, kSecondsPerDay);
      now = card.due;
    }
  }
}

// test_learning_card_rate_hard_one_learning_step and the other step counts
TEST(Scheduler, OtherStepCountsMatchPyFsrs) {
  SchedulerSettings one = withoutFuzz();
  one.learningSteps = {10 * kMinute};
  // With one learning step of 600 s, Hard waits half again: 900 s.
  Card card = reviewCard(one, Card{}, Grade::Hard, kStart, 0);
  EXPECT_EQ(card.state, CardState::Learning);
  EXPECT_EQ(card.due - kStart, 15 * kMinute) << "half again the only step";

  SchedulerSettings two = withoutFuzz();
  two.relearningSteps = {kMinute, 10 * kMinute};
  // Easy sends a new card straight to review; the Again that follows enters the first of two
  // relearning steps.
  card = reviewCard(two, Card{}, Grade::Easy, kStart, 0);
  card = reviewCard(two, card, Grade::Again, card.due, 0);
  ASSERT_EQ(card.state, CardState::Relearning);
  int64_t now = card.due;
  // Hard at step 0 waits halfway between 60 and 600 s, which is 330, and the step stays 0.
  card = reviewCard(two, card, Grade::Hard, now, 0);
  EXPECT_EQ(card.step, 0);
  EXPECT_EQ(card.due - now, 330) << "between the first two steps";
  card = reviewCard(two, card, Grade::Good, card.due, 0);
  EXPECT_EQ(card.step, 1);
  now = card.due;
  // Hard at step 1 repeats the 600 s of that step.
  card = reviewCard(two, card, Grade::Hard, now, 0);
  EXPECT_EQ(card.state, CardState::Relearning);
  EXPECT_EQ(card.due - now, 10 * kMinute) << "a later step repeats";
  // Given at `now` rather than at the due time, this Easy still ends relearning.
  card = reviewCard(two, card, Grade::Easy, now, 0);
  EXPECT_EQ(card.state, CardState::Review);

  SchedulerSettings none = withoutFuzz();
  none.learningSteps = {};
  none.relearningSteps = {};
  // With no learning steps even Again goes to review, and the one-day lower bound of the review
  // interval applies.
  card = reviewCard(none, Card{}, Grade::Again, kStart, 0);
  EXPECT_EQ(card.state, CardState::Review) << "no learning steps";
  EXPECT_GE(intervalDays(card), 1);
  card = reviewCard(none, card, Grade::Again, card.due, 0);
  EXPECT_EQ(card.state, CardState::Review) << "no relearning steps";
  EXPECT_GE(intervalDays(card), 1);

  // A name left on a step the settings no longer have goes on to review.
  Card stranded = reviewCard(two, Card{}, Grade::Good, kStart, 0);
  stranded.step = 5;
  // The card is on step 5 while the settings have two learning steps, so Hard is routed to review
  // before any step is indexed.
  EXPECT_EQ(reviewCard(withoutFuzz(), stranded, Grade::Hard, stranded.due, 0).state, CardState::Review);
}

// test_maximum_interval, test_stability_lower_bound
TEST(Scheduler, IntervalsStayWithinTheMaximumAndStabilityAboveItsFloor) {
  SchedulerSettings capped;
  capped.maximumInterval = 100;
  Card card;
  for (Grade grade : {Grade::Easy, Grade::Good, Grade::Easy, Grade::Good, Grade::Easy, Grade::Easy}) {
    // A draw of 0.999 picks from the top of each spread. The first answer comes at the new card's
    // due time of 0.
    card = reviewCard(capped, card, grade, card.due, 0.999);
    EXPECT_LE(intervalDays(card), 100);
  }
  // The last interval lands exactly on the cap of 100 days.
  EXPECT_EQ(intervalDays(card), 100);

  card = Card{};
  for (int i = 0; i < 1000; ++i) {
    // Each Again comes a day after the due time, so the same-day path never applies, and stability
    // must never fall below its floor.
    card = reviewCard(SchedulerSettings{}, card, Grade::Again, card.due + kSecondsPerDay, 0.5);
    ASSERT_GE(card.stability, kMinStability) << i;
  }
}

// test_retrievability: 0 before the first answer, then falling from 1 by
// whole days, 90 % when the days reach S.
TEST(Scheduler, RetrievabilityCountsWholeDaysSinceTheLastAnswer) {
  const SchedulerSettings settings = withoutFuzz();
  EXPECT_EQ(retrievability(settings, Card{}, kStart), 0);
  Card card = reviewCard(settings, Card{}, Grade::Easy, kStart, 0);
  // One second short of a day still counts as 0 days, so retrievability is exactly 1.
  EXPECT_EQ(retrievability(settings, card, kStart + kSecondsPerDay - 1), 1.0);
  EXPECT_EQ(retrievability(settings, card, kStart - kSecondsPerDay), 1.0) << "a clock put back";
  card.stability = 8;
  // Eight days and five seconds count as 8 days, equal to a stability of 8, which gives the
  // desired retention of 0.9.
  EXPECT_NEAR(retrievability(settings, card, kStart + 8 * kSecondsPerDay + 5), 0.9, 1e-12);
  EXPECT_LT(retrievability(settings, card, kStart + 9 * kSecondsPerDay), 0.9);
}

}  // namespace

}  // namespace parlomat
