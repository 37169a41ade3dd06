// The progress file's text: UTF-8 lines, each ending in a tab and the
// CRC-32 of what comes before it on the line (8 lower-case hex digits).
//
//   Zeror Parlomat progress <TAB> 1 <TAB> SEED <TAB> LIBRARY <TAB> CRC
//   TIME <TAB> DRILL <TAB> ANSWER <TAB> NAME <TAB> CRC
//   ...
//
// The first line names the format's version, the seed of the library's
// draws (16 hex digits) and the library folder the file belongs to. Each
// later line is one answer, in the order given: TIME in seconds since
// 1970-01-01 UTC, DRILL "listen" (ANSWER "right" or "wrong") or "say"
// (ANSWER "again", "hard", "good" or "easy"), and the name. In LIBRARY and
// NAME the bytes 0 to 31, 127 and the backslash are written \xHH. Answers
// are only ever added at the end, so a writer stopped part way leaves at
// worst an unfinished last line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"
#include "logic/practice/answer.h"

namespace parlomat {

inline constexpr int kProgressVersion = 1;
// Larger files are not read: some fifty years of daily practice.
inline constexpr uint64_t kMaxProgressBytes = 64ull << 20;
// The longest name an answer may hold, as the program's names are.
inline constexpr size_t kMaxAnswerName = 255;
// Answers lie between 1970 and the end of the year 9999.
inline constexpr int64_t kLatestAnswerTime = 253402300799;

struct ProgressHeader {
  uint64_t seed = 0;
  std::string library;  // the library folder's path, UTF-8 as the system gives it
};

struct ParsedProgress {
  ProgressHeader header;
  std::vector<Answer> answers;
  size_t unfinished = 0;  // bytes of an unfinished last line, left out
};

std::string encodeProgressHeader(const ProgressHeader& header);
// One answer's line; Status::BadInput for an answer no file may hold (a
// grade its drill has not, an empty or too long name, a time out of range).
Status encodeAnswer(const Answer& answer, std::string& line);

// Reads a whole file. Status::BadInput, its message naming the line and
// what is wrong, when any finished line is not as written above;
// Status::NotSupported when the first line names a later version.
Status parseProgress(std::string_view bytes, ParsedProgress& parsed);

}  // namespace parlomat
