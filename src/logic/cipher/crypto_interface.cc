/*
 * Reads an enciphered data file whole through the FileSystem and deciphers it in place with the
 * program's pass phrase. It separates read failures, partial blocks and keyless phrases in the
 * Status it returns.
 */
#include "logic/cipher/crypto_interface.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "logic/cipher/crypto_tea.h"
#include "logic/files/file_system.h"
#include "logic/files/native_files.h"
#include "logic/text/text_1252.h"

namespace parlomat {

const char password[16] = "Zevt83716Lomarq";

Status decryptFile(FileSystem& files, const char* fName, uint8_t** text, uint32_t* size) {
  // The outputs are cleared first, so every early return leaves a null buffer and a size of 0.
  if (text != nullptr) *text = nullptr;
  if (size != nullptr) *size = 0;
  if (fName == nullptr || text == nullptr || size == nullptr) return Status(Status::NotFound, "no file named");

  uint8_t* buffer = nullptr;
  uint64_t length = 0;
  // The 8 asks for trailing room, giving 8 zero bytes past the data as the header describes. The
  // 64 MiB limit keeps the length within uint32_t and int.
  if (Status read = files.readFileIntoBlock(nativePath(files, fName), kMaxEncipheredFileBytes, 8, &buffer, &length);
      !ok(read))
    return read;
  *size = uint32_t(length);

  // Deciphered where it was read: the buffer handed on is the one read into.
  *text = buffer;
  // DecryptData fails on a partial last block or on a phrase with no key. For 12 bytes, the first
  // block is still deciphered and the 4-byte tail filled before it answers false.
  if (DecryptData(buffer, buffer, static_cast<int>(*size), password)) return Status::Ok;
  // The two failures are told apart by length: a size that is not whole blocks is BadLength, and
  // otherwise the phrase gave no key.
  if (*size % 8 != 0) return Status(Status::BadLength, cp1252ToUtf8(fName) + " is not whole cipher blocks");
  return Status(Status::NoKey, "the pass phrase gives no key");
}

}  // namespace parlomat
