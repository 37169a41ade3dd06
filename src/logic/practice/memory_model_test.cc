#include "logic/practice/memory_model.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

// Reference values: fsrs-rs (open-spaced-repetition/fsrs-rs, src/model_v6.rs,
// commit 48b7d2f6), the tests of its FSRS-6 model with the default
// parameters. fsrs-rs computes in single precision, hence the tolerance.
constexpr double kSingle = 1e-4;
const FsrsParameters& w = kFsrs6DefaultParameters;

TEST(MemoryModel, ForgettingCurveMatchesFsrsRs) {
  const double elapsed[] = {0, 1, 2, 3, 4, 5};
  const double stability[] = {1, 2, 3, 4, 4, 2};
  const double expected[] = {1.0, 0.9403443, 0.9253786, 0.9185229, 0.9, 0.8261359};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(forgettingCurve(w, elapsed[i], stability[i]), expected[i], 1e-6) << i;
  EXPECT_NEAR(intervalForRetention(w, 0.9, 121.01552), 121.01551, kSingle) << "at 90 % the interval is S";
}

TEST(MemoryModel, DifficultyAfterEachGradeMatchesFsrsRs) {
  const double expected[] = {8.341763, 6.6659956, 4.990228, 3.3144615};
  for (int g = 1; g <= 4; ++g) EXPECT_NEAR(nextDifficulty(w, 5.0, Grade(g)), expected[g - 1], kSingle) << g;
  EXPECT_EQ(nextDifficulty(w, 1.0, Grade::Easy), 1.0) << "kept at 1 at least";
  EXPECT_LT(nextDifficulty(w, 10.0, Grade::Again), 10.0) << "no step up from 10, and drawn back";
}

TEST(MemoryModel, StabilityAfterRecallAndForgettingMatchesFsrsRs) {
  const double difficulty[] = {1, 2, 3, 4};
  const double recall[] = {0.9, 0.8, 0.7, 0.6};
  const double recalled[] = {25.602541, 28.226582, 58.656002, 127.226685};
  const double forgotten[] = {1.0525396, 1.1894329, 1.3680838, 1.584989};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(recallStability(w, difficulty[i], 5.0, recall[i], Grade(i + 1)), recalled[i], kSingle) << i;
    EXPECT_NEAR(forgetStability(w, difficulty[i], 5.0, recall[i]), forgotten[i], kSingle) << i;
  }
}

TEST(MemoryModel, SameDayStabilityMatchesFsrsRs) {
  EXPECT_NEAR(shortTermStability(w, 5.0, Grade::Again), 1.596818, kSingle);
  EXPECT_NEAR(shortTermStability(w, 5.0, Grade::Good), 5.0, kSingle) << "a right answer never lowers S";
  EXPECT_NEAR(shortTermStability(w, 5.0, Grade::Easy), 8.12961, kSingle);
  // Hard may lower it, as py-fsrs 6 schedules (fsrs-rs's model holds it at
  // S, 5.0 here).
  EXPECT_LT(shortTermStability(w, 5.0, Grade::Hard), 5.0);
}

// A first answer, then a second one day later (two days in the last two
// columns), as fsrs-rs's forward pass runs them.
TEST(MemoryModel, FirstAndSecondAnswersMatchFsrsRs) {
  const Grade grades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy, Grade::Again, Grade::Hard};
  const double days[] = {1, 1, 1, 1, 2, 2};
  const double stability[] = {0.10088589, 3.2494123, 7.3153, 18.014914, 0.112798266, 4.4694576};
  const double difficulty[] = {8.806304, 6.7404594, 2.1112142, 1.0, 8.806304, 6.7404594};
  for (int i = 0; i < 6; ++i) {
    double s = initialStability(w, grades[i]);
    double d = initialDifficulty(w, grades[i]);
    double r = forgettingCurve(w, days[i], s);
    double next = grades[i] == Grade::Again ? forgetStability(w, d, s, r) : recallStability(w, d, s, r, grades[i]);
    EXPECT_NEAR(next, stability[i], kSingle) << i;
    EXPECT_NEAR(nextDifficulty(w, d, grades[i]), difficulty[i], kSingle) << i;
  }
}

}  // namespace

}  // namespace parlomat
