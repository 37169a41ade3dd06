#include "logic/cipher/crypto_interface.h"

#include <cstdlib>
#include <cstring>

#include "logic/cipher/crypto_tea.h"
#include "logic/files/file_system.h"
#include "logic/files/native_files.h"

namespace parlomat {

const char password[16] = "Zevt83716Lomarq";

Status decryptFile(const char* fName, uint8_t** text, uint32_t* size) {
  if (text != nullptr) *text = nullptr;
  if (size != nullptr) *size = 0;
  if (fName == nullptr || text == nullptr || size == nullptr) return Status::NotFound;

  uint8_t* buffer = nullptr;
  uint64_t length = 0;
  if (Status read = readFileIntoBlock(nativePath(fName), kMaxEncipheredFileBytes, 8, &buffer, &length);
      !ok(read))
    return read;
  *size = uint32_t(length);

  // Deciphered where it was read: the buffer handed on is the one read into.
  *text = buffer;
  if (DecryptData(buffer, buffer, static_cast<int>(*size), password)) return Status::Ok;
  return *size % 8 != 0 ? Status::BadLength : Status::NoKey;
}

}  // namespace parlomat
