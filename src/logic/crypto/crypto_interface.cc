#include "logic/crypto/crypto_interface.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "logic/crypto/crypto_tea.h"
#include "logic/toolbox/file_system.h"
#include "logic/toolbox/native_files.h"

namespace parlomat {

const char password[16] = "Zevt83716Lomarq";

Status decryptFile(const char* fName, uint8_t** text, uint32_t* size) {
  if (text != nullptr) *text = nullptr;
  if (size != nullptr) *size = 0;
  if (fName == nullptr || text == nullptr || size == nullptr) return Status::NotFound;

  std::string ciphertext;
  if (Status read = readFile(nativePath(fName), kMaxEncipheredFileBytes, ciphertext); !ok(read))
    return read;
  *size = uint32_t(ciphertext.size());

  *text = static_cast<uint8_t*>(calloc(size_t(*size) + 8, 1));
  if (*text == nullptr) return Status::ReadFailed;
  if (DecryptData(ciphertext.data(), *text, static_cast<int>(*size), password)) return Status::Ok;
  return *size % 8 != 0 ? Status::BadLength : Status::NoKey;
}

}  // namespace parlomat
