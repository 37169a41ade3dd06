// One answer of a learner in a drill, as the progress file keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "logic/practice/memory_model.h"

namespace parlomat {

// Listen: a name is heard and picked among others, right or wrong. Say: a
// name is read, said aloud, heard, and graded by the learner.
enum class Drill : uint8_t { Listen, Say };

struct Answer {
  int64_t time = 0;  // seconds since 1970-01-01 UTC
  Drill drill = Drill::Say;
  Grade grade = Grade::Good;  // a Listen pick: Good when right, Again when wrong
  std::string name;           // Windows-1252
};

inline Answer listenAnswer(std::string name, bool right, int64_t time) {
  return {time, Drill::Listen, right ? Grade::Good : Grade::Again, std::move(name)};
}
inline Answer sayAnswer(std::string name, Grade grade, int64_t time) {
  return {time, Drill::Say, grade, std::move(name)};
}

// Again is wrong; Hard, Good and Easy are right.
inline bool isRight(const Answer& answer) { return answer.grade != Grade::Again; }

}  // namespace parlomat
