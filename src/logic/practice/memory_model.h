// The memory model of FSRS-6 (the Free Spaced Repetition Scheduler): how
// well a name is known, as its stability S (days until the chance of
// recalling it falls to 90 %) and difficulty D (1 to 10), and how one answer
// changes them. The formulas and default parameters are those published
// with open-spaced-repetition's reference implementations (py-fsrs 6,
// fsrs-rs); nothing here is fitted to a learner.
#pragma once

#include <array>
#include <cstdint>

namespace parlomat {

// An answer as the model grades it.
enum class Grade : uint8_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

using FsrsParameters = std::array<double, 21>;

// FSRS-6's published defaults, w0 to w20.
extern const FsrsParameters kFsrs6DefaultParameters;

inline constexpr double kMinStability = 0.001;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;

// The chance of recall `elapsedDays` after the last answer.
double forgettingCurve(const FsrsParameters& w, double elapsedDays, double stability);
// The days after which the chance of recall falls to `retention` (not
// rounded: the scheduler makes whole days of it).
double intervalForRetention(const FsrsParameters& w, double retention, double stability);

// S and D after a first answer; D kept within 1 to 10.
double initialStability(const FsrsParameters& w, Grade grade);
double initialDifficulty(const FsrsParameters& w, Grade grade);
// D after an answer: moved by the grade, less so near 10, and drawn a little
// towards the difficulty of a first Easy; kept within 1 to 10.
double nextDifficulty(const FsrsParameters& w, double difficulty, Grade grade);
// S after an answer given the same day as the last one.
double shortTermStability(const FsrsParameters& w, double stability, Grade grade);
// S after a later answer: recalled (Hard, Good, Easy) with chance
// `retrievability`, or forgotten (Again).
double recallStability(const FsrsParameters& w, double difficulty, double stability, double retrievability,
                       Grade grade);
double forgetStability(const FsrsParameters& w, double difficulty, double stability, double retrievability);

}  // namespace parlomat
