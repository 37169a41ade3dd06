/*
 * Evaluates the FSRS-6 formulas from a 21-value parameter array w: the forgetting curve and its
 * inverse, first-answer stability and difficulty, and the updates after a same-day answer, a later
 * recall or a lapse. The functions keep no state. Each one that returns S or D clamps it, so S
 * stays at least kMinStability and D stays within 1 to 10. The tests find the chance of recall
 * with forgettingCurve and then call recallStability or forgetStability depending on the grade.
 */
#include "logic/practice/memory_model.h"

#include <algorithm>
#include <cmath>

namespace parlomat {

// w0 to w3 are the first stabilities for Again to Easy, w4 to w7 shape difficulty, w8 to w10 drive
// recall and w11 to w14 lapses. w15 and w16 are the Hard and Easy factors, w17 to w19 handle
// same-day answers, and w20 sets the curve's decay.
const FsrsParameters kFsrs6DefaultParameters = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

namespace {

// Again to Easy become 1 to 4, so grade − 3 runs from −2 to +1, with Good neutral.
double gradeValue(Grade grade) { return double(static_cast<uint8_t>(grade)); }

double clampDifficulty(double difficulty) { return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty); }

// This is only a floor; stability has no upper bound.
double clampStability(double stability) { return std::max(stability, kMinStability); }

// The curve's shape: R = (1 + factor * t / S) ^ decay, with factor chosen so
// that R is 90 % when t equals S.
double decayOf(const FsrsParameters& w) { return -w[20]; }
// With w20 = 0.1542 the factor is about 0.98. At t = S the curve gives (1 + factor)^decay = 0.9.
double factorOf(const FsrsParameters& w) { return std::pow(0.9, 1.0 / decayOf(w)) - 1.0; }

// D0 before it is kept within 1 to 10: the mean reversion draws towards it
// unclamped.
double rawInitialDifficulty(const FsrsParameters& w, Grade grade) {
  // With the defaults, Good gives about 2.12 and Easy gives about −4.77; the Easy value is clamped
  // to 1 only in initialDifficulty.
  return w[4] - std::exp(w[5] * (gradeValue(grade) - 1.0)) + 1.0;
}

}  // namespace

// At 0 days the curve gives 1, and after 4 days with S = 4 it gives 0.9. stability must be
// positive, because it divides.
double forgettingCurve(const FsrsParameters& w, double elapsedDays, double stability) {
  return std::pow(1.0 + factorOf(w) * elapsedDays / stability, decayOf(w));
}

// This is the curve solved for t. At a retention of 0.9 the bracket equals the factor, so the
// result is S.
double intervalForRetention(const FsrsParameters& w, double retention, double stability) {
  return stability / factorOf(w) * (std::pow(retention, 1.0 / decayOf(w)) - 1.0);
}

double initialStability(const FsrsParameters& w, Grade grade) {
  // grade − 1 picks w0 to w3: 0.212 days after Again and 2.3065 after Good.
  return clampStability(w[static_cast<uint8_t>(grade) - 1]);
}

double initialDifficulty(const FsrsParameters& w, Grade grade) {
  return clampDifficulty(rawInitialDifficulty(w, grade));
}

double nextDifficulty(const FsrsParameters& w, double difficulty, Grade grade) {
  // With the defaults the change is +6.04 for Again, +3.02 for Hard, 0 for Good and −3.02 for
  // Easy.
  double change = -w[6] * (gradeValue(grade) - 3.0);
  // The step is scaled by (10 − D)/9, so D = 10 cannot rise. For D = 5 and Good, damped stays 5,
  // and the blend gives 0.001·(−4.77) + 0.999·5 ≈ 4.990.
  double damped = difficulty + (10.0 - difficulty) * change / 9.0;
  return clampDifficulty(w[7] * rawInitialDifficulty(w, Grade::Easy) + (1.0 - w[7]) * damped);
}

double shortTermStability(const FsrsParameters& w, double stability, Grade grade) {
  // For Good with S = 5 this is about 1.051 × 0.8995 ≈ 0.945; the floor below lifts it to 1, so S
  // stays 5.
  double increase = std::exp(w[17] * (gradeValue(grade) - 3.0 + w[18])) * std::pow(stability, -w[19]);
  // A right answer never makes the name less stable.
  if (grade == Grade::Good || grade == Grade::Easy) increase = std::max(increase, 1.0);
  return clampStability(stability * increase);
}

double recallStability(const FsrsParameters& w, double difficulty, double stability, double retrievability,
                       Grade grade) {
  // With the defaults Hard scales the gain by 0.6014 and Easy by 1.8729.
  double hardPenalty = grade == Grade::Hard ? w[15] : 1.0;
  double easyBonus = grade == Grade::Easy ? w[16] : 1.0;
  // At a recall chance of 1 the last factor, e⁰ − 1, is 0, so S does not change. The gain grows as
  // that chance falls and as D falls, and it shrinks as S grows.
  return clampStability(stability * (1.0 + std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                                               (std::exp((1.0 - retrievability) * w[10]) - 1.0) * hardPenalty *
                                               easyBonus));
}

double forgetStability(const FsrsParameters& w, double difficulty, double stability, double retrievability) {
  double longTerm = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1.0, w[13]) - 1.0) *
                    std::exp((1.0 - retrievability) * w[14]);
  // Forgetting never leaves a name more stable than a same-day Again would.
  double shortTerm = stability / std::exp(w[17] * w[18]);
  // With the defaults shortTerm ≈ S / 1.051, which is 4.76 for S = 5.
  return clampStability(std::min(longTerm, shortTerm));
}

}  // namespace parlomat
