/*
 * Puts the path in front of the file-system seam's failures and enforces the program's read limit.
 */
#include "tool/tool_files.h"

#include <system_error>

#include "logic/cipher/crypto_interface.h"

namespace parlomat {

namespace fs = std::filesystem;

Status fitsTheProgram(uint64_t bytes) {
  if (bytes <= kMaxEncipheredFileBytes) return {};
  return Status(Status::TooLarge, std::to_string(bytes) + " bytes, more than the " +
                                      std::to_string(kMaxEncipheredFileBytes) + " the program reads");
}

Status readWholeFile(const fs::path& path, std::string& bytes) {
  Status status = readFile(path, kMaxEncipheredFileBytes, bytes);
  if (status.ok()) return status;
  const std::string shown = utf8Of(path);
  if (status == Status::NotFound || status == Status::NotRegularFile) {
    return Status(status.code(), shown + ": not a readable file");
  }
  if (status == Status::TooLarge) {
    std::error_code ec;
    uint64_t size = fs::file_size(path, ec);
    // When the size cannot be read, one byte over the cap is reported, so the message still names
    // a size past the limit.
    Status tooLarge = fitsTheProgram(ec ? uint64_t(kMaxEncipheredFileBytes) + 1 : size);
    return Status(Status::TooLarge, shown + ": " + tooLarge.message());
  }
  return Status(status.code(), shown + ": cannot be read");
}

Status writeFileAtomically(const fs::path& path, std::string_view bytes) {
  Status status = writeFileDurably(path, bytes);
  // A message from the seam is passed on as it is; only a bare failure gets the path added.
  if (status.ok() || !status.message().empty()) return status;
  return Status(status.code(), utf8Of(path) + ": cannot be written");
}

}  // namespace parlomat
