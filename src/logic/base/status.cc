/*
 * Spells each status code in a user's words and prints a Status for gtest.
 */
#include "logic/base/status.h"

#include <ostream>

namespace parlomat {

// Every code has its own case, so "unknown" is reached only by a value outside the enum, such as
// one cast from an integer.
std::string_view describe(Status::Code code) {
  switch (code) {
    case Status::Ok: return "ok";
    case Status::NotFound: return "not found";
    case Status::NotRegularFile: return "not a regular file";
    case Status::TooLarge: return "too large";
    case Status::ReadFailed: return "cannot be read";
    case Status::WriteFailed: return "cannot be written";
    case Status::NoHome: return "no home folder";
    case Status::NameTooLong: return "name too long";
    case Status::BadLength: return "length is not whole blocks";
    case Status::NoKey: return "no key";
    case Status::TableFull: return "table full";
    case Status::NoTable: return "no table";
    case Status::NotPlayable: return "not playable";
    case Status::NoSoundOutput: return "no sound output";
    case Status::BadInput: return "bad input";
    case Status::NotSupported: return "not supported";
  }
  return "unknown";
}

std::string Status::toString() const {
  // A message replaces the description entirely; it is not added to it.
  return message_.empty() ? std::string(describe(code_)) : message_;
}

// Prints the description, then any message in parentheses, for example "not found (Audio holds no
// recording)".
void PrintTo(const Status& status, std::ostream* out) {
  *out << describe(status.code());
  if (!status.message().empty()) *out << " (" << status.message() << ")";
}

}  // namespace parlomat
