#include "logic/crypto/crypto_interface.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "logic/crypto/crypto_tea.h"
#include "logic/toolbox/native_files.h"

const char password[16] = "Zevt83716Lomarq";

namespace {

// The file's length, leaving it positioned at the start; -1 when the stream
// cannot seek or tell.
long streamLength(FILE* file) {
  if (fseek(file, 0, SEEK_END) != 0) return -1;
  long length = ftell(file);
  if (length < 0 || fseek(file, 0, SEEK_SET) != 0) return -1;
  return length;
}

// The file's n bytes in a buffer of n + 8, or null when the length is
// unknown or too large, the heap is exhausted, or the read comes up short.
// `size` receives the length once it is accepted.
uint8_t* readCiphertext(FILE* file, uint32_t* size) {
  long length = streamLength(file);
  if (length < 0 || static_cast<unsigned long>(length) > kMaxEncipheredFileBytes) return nullptr;
  uint32_t n = static_cast<uint32_t>(length);
  *size = n;
  auto* buffer = static_cast<uint8_t*>(malloc(size_t(n) + 8));
  if (buffer == nullptr) return nullptr;
  memset(buffer + n, 0, 8);
  if (fread(buffer, 1, n, file) != n) {
    free(buffer);
    *size = 0;
    return nullptr;
  }
  return buffer;
}

}  // namespace

OSErr decryptFile(const char* fName, uint8_t** text, uint32_t* size) {
  if (text != nullptr) *text = nullptr;
  if (size != nullptr) *size = 0;
  if (fName == nullptr || text == nullptr || size == nullptr) return 1;

  FILE* file = xpFopen(fName, "rb");
  if (file == nullptr) return 1;
  uint8_t* ciphertext = readCiphertext(file, size);
  fclose(file);
  if (ciphertext == nullptr) return 1;

  // Deciphered where it was read: the buffer handed on is the one read into.
  *text = ciphertext;
  return DecryptData(ciphertext, ciphertext, static_cast<int>(*size), password) ? 0 : 1;
}
