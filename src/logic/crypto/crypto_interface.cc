#include "logic/crypto/crypto_interface.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "logic/crypto/crypto_tea.h"
#include "logic/toolbox/file_system.h"
#include "logic/toolbox/native_files.h"

namespace parlomat {

const char password[16] = "Zevt83716Lomarq";

OSErr decryptFile(const char* fName, uint8_t** text, uint32_t* size) {
  if (text != nullptr) *text = nullptr;
  if (size != nullptr) *size = 0;
  if (fName == nullptr || text == nullptr || size == nullptr) return 1;

  std::string ciphertext;
  if (!ok(readFile(nativePath(fName), kMaxEncipheredFileBytes, ciphertext))) return 1;
  *size = uint32_t(ciphertext.size());

  OSErr result = 1;
  *text = static_cast<uint8_t*>(calloc(size_t(*size) + 8, 1));
  if (*text != nullptr) {
    result = DecryptData(ciphertext.data(), *text, static_cast<int>(*size), password) ? 0 : 1;
  }
  return result;
}

}  // namespace parlomat
