// The one result type of the logic and the tool: a function that can fail
// answers a Status, which says what failed (its code) and why (a message in
// the program's own words, built where the failure is met). A default Status
// is success. Messages are UTF-8, as the system and the tool's terminal
// give them; the program turns one into its own text when it shows it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace parlomat {

class Status {
 public:
  enum Code : uint8_t {
    Ok,
    NotFound,        // no such file or folder, or it cannot be opened
    NotRegularFile,  // a folder, FIFO, device or socket where a file was wanted
    TooLarge,        // larger than the caller accepts
    ReadFailed,
    WriteFailed,
    NoHome,          // no folder can be named for the settings
    NameTooLong,     // a path would pass what the program holds
    BadLength,       // enciphered data whose length is not whole blocks
    NoKey,           // the pass phrase gives no key
    TableFull,       // a fixed table had no room left
    NoTable,         // a table used before it was set up
    NotPlayable,     // the sound call refused the image
    NoSoundOutput,   // the sound output itself cannot play
    BadInput,        // input that is not what it should be (a malformed line, a bad option)
    NotSupported,    // an operation this system or program cannot do
  };

  Status() = default;
  // A code alone: the code's own description stands for the message.
  Status(Code code) : code_(code) {}  // NOLINT: `return Status::NotFound;` reads best
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  bool ok() const { return code_ == Ok; }
  Code code() const { return code_; }
  // Why, in the program's words; empty when only the code is known.
  const std::string& message() const { return message_; }
  // The message, or the code's description when there is none.
  std::string toString() const;

  friend bool operator==(const Status& status, Code code) { return status.code_ == code; }

 private:
  Code code_ = Ok;
  std::string message_;
};

inline bool ok(const Status& status) { return status.ok(); }

// What `code` means, as a user reads it ("not found", "too large").
std::string_view describe(Status::Code code);

// A failure of the system's own call: "WHAT: REASON", the reason the
// system's error number `error` gives (errno here; on Windows the value
// of GetLastError, spelled by the system). Written once per system.
Status systemError(Status::Code code, std::string_view what, int error);

// How tests print a Status.
void PrintTo(const Status& status, std::ostream* out);

}  // namespace parlomat
