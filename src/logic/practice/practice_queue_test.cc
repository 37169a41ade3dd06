/*
 * Tests day boundaries, nextName's order of choice, the shared daily limit for new names, early
 * learning steps and countPractice. Each test builds a Progress by hand through known, which sets
 * card state, due time and first answer directly rather than through the scheduler. A name listed
 * in a set but never passed to known is an unanswered, new name. startedNames fills the daily
 * count with Review cards due a month later, so they are never picked themselves.
 */
#include "logic/practice/practice_queue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace parlomat {

namespace {

constexpr int64_t kDay = kSecondsPerDay;
constexpr int64_t kMinute = 60;
constexpr int64_t kMidnight = 1669680000;  // 2022-11-29 00:00:00 UTC
// Noon on kMidnight's day at UTC offset 0; most tests ask at this moment.
constexpr Moment kNoon{kMidnight + kDay / 2, 0};

// Puts `name` into `progress` as the scheduler would have left it: in
// `state`, due at `due`, first answered at `first`, with `answers` (time
// and grade, oldest first).
void known(Progress& progress, const std::string& name, CardState state, int64_t due, int64_t first,
           const std::vector<std::pair<int64_t, Grade>>& answers = {}) {
  // operator[] creates the entry on first use; a second call with the same name appends to its
  // answers.
  NameProgress& entry = progress.names[name];
  entry.card.state = state;
  entry.card.due = due;
  entry.firstAnswer = first;
  for (const auto& [time, grade] : answers) {
    // The index is taken before push_back, so it is the place the answer is about to occupy.
    entry.answers.push_back(uint32_t(progress.answers.size()));
    progress.answers.push_back(sayAnswer(name, grade, time));
  }
}

// `count` names started on the day before `moment`'s, or on its day.
void startedNames(Progress& progress, int count, int64_t firstAnswer) {
  // Each is due 30 days after its first answer, so at kNoon it only adds to startedToday and is
  // never due.
  for (int i = 0; i < count; ++i)
    known(progress, "Started " + std::to_string(i), CardState::Review, firstAnswer + 30 * kDay, firstAnswer);
}

TEST(PracticeQueue, DaysBeginAtLocalMidnight) {
  EXPECT_EQ(dayOf({kMidnight, 0}), 19325);
  // kMidnight is a whole day boundary, so one second earlier is the day before.
  EXPECT_EQ(dayOf({kMidnight - 1, 0}), 19324);
  EXPECT_EQ(dayOf({kMidnight - 1800, 3600}), 19325) << "23:30 UTC is 00:30 an hour east";
  // 00:30 UTC is 23:30 an hour west, still the previous local day.
  EXPECT_EQ(dayOf({kMidnight + 1800, -3600}), 19324);
  EXPECT_EQ(nextDayStart({kMidnight + 5, 0}), kMidnight + kDay);
  // An hour east, local midnight comes an hour earlier in UTC.
  EXPECT_EQ(nextDayStart({kMidnight + 5, 3600}), kMidnight + kDay - 3600);
  // -5 floors to day -1, whose next day starts at 0.
  EXPECT_EQ(nextDayStart({-5, 0}), 0) << "before 1970 too";
}

TEST(PracticeQueue, DueNamesComeFirstTheMostOverdueFirst) {
  Progress progress;
  known(progress, "Abbe", CardState::Review, kNoon.seconds - 2 * kDay, kMidnight - 40 * kDay);
  known(progress, "Bode", CardState::Review, kNoon.seconds - 5 * kDay, kMidnight - 40 * kDay);
  known(progress, "Bond", CardState::Relearning, kNoon.seconds - 5 * kDay, kMidnight - 40 * kDay);
  known(progress, "Cook", CardState::Review, kNoon.seconds + kDay, kMidnight - 40 * kDay);
  const std::vector<std::string> names = {"Abbe", "Bond", "Bode", "Cook", "Unseen"};
  // Bode and Bond are due at the same moment, five days late, so the name order decides; Bond is
  // Relearning, yet it counts as due. Abbe, two days late, loses.
  EXPECT_EQ(nextName(progress, names, QueueSettings{}, kNoon), "Bode") << "the earliest, then by name";
  EXPECT_EQ(nextName(progress, std::vector<std::string>{"Abbe", "Cook", "Unseen"}, QueueSettings{}, kNoon), "Abbe");
  // Cook is due tomorrow and nothing was started today, so the new name wins.
  EXPECT_EQ(nextName(progress, std::vector<std::string>{"Cook", "Unseen"}, QueueSettings{}, kNoon), "Unseen")
      << "then a new one";
  EXPECT_EQ(nextName(progress, std::vector<std::string>{"Cook"}, QueueSettings{}, kNoon), std::nullopt)
      << "a name due tomorrow waits";
  EXPECT_EQ(nextName(progress, std::vector<std::string>{}, QueueSettings{}, kNoon), std::nullopt);
}

TEST(PracticeQueue, NewNamesComeInTheSeedsOrderUpToTheDailyLimit) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("Crater " + std::to_string(i));
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  std::set<std::string> firsts;
  // For eight seeds, the first new name must be the same whichever way round the set is given.
  for (uint64_t seed = 0; seed < 8; ++seed) {
    Progress progress;
    progress.header.seed = seed;
    std::optional<std::string> first = nextName(progress, names, QueueSettings{}, kNoon);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(nextName(progress, reversed, QueueSettings{}, kNoon), first) << "whatever the set's order";
    firsts.insert(*first);
  }
  // Only checks that more than one first name appears across seeds, not any particular order.
  EXPECT_GT(firsts.size(), 1u) << "seeds order the new names differently";

  // The first two cases sit on either side of the default limit of 20. The last shows that
  // kMidnight - 60 plus an offset of 3600 falls after local midnight, so those 20 count as today.
  struct Case {
    const char* label;
    int started;
    int64_t firstAnswer;
    int32_t utcOffset;
    bool newComes;
  } cases[] = {
      {"19 started today", 19, kMidnight + 60, 0, true},
      {"20 started today", 20, kMidnight + 60, 0, false},
      {"20 started yesterday", 20, kMidnight - 60, 0, true},
      {"20 started at 23:59 UTC, today an hour east", 20, kMidnight - 60, 3600, false},
  };
  for (const Case& c : cases) {
    Progress progress;
    startedNames(progress, c.started, c.firstAnswer);
    Moment now{kNoon.seconds, c.utcOffset};
    // Every Crater name is unanswered, so a result means only that a new name may start.
    EXPECT_EQ(nextName(progress, names, QueueSettings{}, now).has_value(), c.newComes) << c.label;
    PracticeCounts counts = countPractice(progress, names, QueueSettings{}, now);
    // newToday must agree with nextName about whether a new name may start.
    EXPECT_EQ(counts.newToday > 0, c.newComes) << c.label;
  }
  QueueSettings none;
  none.newPerDay = 0;
  // A limit of zero blocks every new name even with nothing started.
  EXPECT_EQ(nextName(Progress{}, names, none, kNoon), std::nullopt);
}

TEST(PracticeQueue, ShortStepsDueSoonComeWhenNothingElseIs) {
  Progress progress;
  // This uses up the default limit of 20, so Unseen cannot come.
  startedNames(progress, 20, kMidnight + 60);  // no new name today
  known(progress, "Soon", CardState::Learning, kNoon.seconds + 5 * kMinute, kMidnight + 60);
  known(progress, "Later", CardState::Relearning, kNoon.seconds + 25 * kMinute, kMidnight - kDay);
  known(progress, "Review soon", CardState::Review, kNoon.seconds + kMinute, kMidnight - kDay);
  const std::vector<std::string> names = {"Later", "Review soon", "Soon", "Unseen"};
  // Later is 25 minutes ahead, beyond learnAhead, and Review soon is a Review card, so the
  // Learning step five minutes ahead is the only candidate.
  EXPECT_EQ(nextName(progress, names, QueueSettings{}, kNoon), "Soon");
  // Six minutes on, Later is 19 minutes ahead and within reach.
  EXPECT_EQ(nextName(progress, std::vector<std::string>{"Later", "Unseen"}, QueueSettings{}, {kNoon.seconds + 6 * kMinute, 0}),
            "Later")
      << "20 minutes early at most";
  EXPECT_EQ(nextName(progress, std::vector<std::string>{"Later", "Review soon"}, QueueSettings{}, kNoon),
            std::nullopt)
      << "not 20 minutes early, and never a review";
  QueueSettings more;
  more.newPerDay = 30;
  // With room for new names, Unseen beats the early step Soon.
  EXPECT_EQ(nextName(progress, names, more, kNoon), "Unseen") << "a new name before an early one";
}

TEST(PracticeQueue, CountsTellHowFarTheLearnerIs) {
  Progress progress;
  // One answer is eight days old and the other exactly seven, so neither falls in the window.
  known(progress, "Overdue", CardState::Review, kMidnight - 3 * kDay, kMidnight - 30 * kDay,
        {{kNoon.seconds - 8 * kDay, Grade::Good}, {kNoon.seconds - 7 * kDay, Grade::Good}});
  // Due one second before the next local midnight, so it counts as due today, and its first answer
  // at noon makes it started today.
  known(progress, "Tonight", CardState::Learning, kMidnight + kDay - 1, kNoon.seconds - 60,
        {{kNoon.seconds - 60, Grade::Again}});
  // Due exactly at the next day's start, so not due today; its answer at seven days less one
  // second is inside the window.
  known(progress, "Tomorrow", CardState::Review, kMidnight + kDay, kMidnight - 10 * kDay,
        {{kNoon.seconds - 7 * kDay + 1, Grade::Hard}, {kNoon.seconds - kDay, Grade::Easy}});
  // Relearning, so it does not count as learned.
  known(progress, "Lapsed", CardState::Relearning, kMidnight + kDay + 5, kMidnight - 10 * kDay,
        {{kNoon.seconds - 2 * kDay, Grade::Again}});
  // Elsewhere is not in the set, so its answer is not counted, but its first answer today still
  // counts against the limit.
  known(progress, "Elsewhere", CardState::Review, kMidnight, kNoon.seconds - 30,
        {{kNoon.seconds - 30, Grade::Good}});
  const std::vector<std::string> names = {"Overdue", "Tonight", "Tomorrow", "Lapsed", "New 1", "New 2", "New 3"};
  QueueSettings settings;
  settings.newPerDay = 4;
  PracticeCounts counts = countPractice(progress, names, settings, kNoon);
  EXPECT_EQ(counts.dueToday, 2) << "Overdue and Tonight";
  EXPECT_EQ(counts.unseen, 3);
  EXPECT_EQ(counts.newToday, 2) << "4 a day, of which Tonight and Elsewhere started today";
  EXPECT_EQ(counts.learned, 2) << "Overdue and Tomorrow";
  // Tonight's Again, Tomorrow's Hard and Easy, and Lapsed's Again.
  EXPECT_EQ(counts.answers7, 4) << "not the one 7 days ago to the second, nor Elsewhere's";
  EXPECT_EQ(counts.right7, 2) << "Hard and Easy; Again is wrong";

  settings.newPerDay = 1;
  // 1 minus the 2 started today is clamped to 0.
  EXPECT_EQ(countPractice(progress, names, settings, kNoon).newToday, 0);
  settings.newPerDay = 50;
  // 50 - 2 = 48, clamped to the 3 unseen names in the set.
  EXPECT_EQ(countPractice(progress, names, settings, kNoon).newToday, 3) << "no more than there are";
}

}  // namespace

}  // namespace parlomat
