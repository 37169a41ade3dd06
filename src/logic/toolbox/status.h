// The logic's one error convention: a function that can fail answers a
// Status; Status::Ok is success, every other value names what went wrong.
#pragma once

namespace parlomat {

enum class Status {
  Ok,
  NotFound,        // no such file or folder, or it cannot be opened
  NotRegularFile,  // a folder, FIFO, device or socket where a file was wanted
  TooLarge,        // larger than the caller accepts
  ReadFailed,
  WriteFailed,
  NoHome,          // no folder can be named for the preferences
  NameTooLong,     // a path would pass what the program holds
  BadLength,       // enciphered data whose length is not whole blocks
  NoKey,           // the pass phrase gives no key
  TableFull,       // a fixed table had no room left
  NoTable,         // a table used before it was set up
  NotPlayable,     // the sound call refused the image
  NotSupported,    // an operation this program never needs
};

inline bool ok(Status status) { return status == Status::Ok; }

}  // namespace parlomat
