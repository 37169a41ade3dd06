#include "logic/cipher/crypto_tea.h"

#include <cstring>
#include <vector>

#include "logic/cipher/crypto_tea_lanes.h"
#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr uint32_t kDecipherStartSum = 0xC6EF3720u;  // 32 * kDelta
constexpr int kCycles = 32;
constexpr int kBlock = 8;

// A character's value in the key alphabet " _0123456789abcdefghijklmnopqrstuvwxyz",
// or -1 when it is not in it.
int alphabetPosition(unsigned int c) {
  if (c == ' ') return 0;
  if (c == '_') return 1;
  if (c >= '0' && c <= '9') return 2 + static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'z') return 12 + static_cast<int>(c - 'a');
  return -1;
}

// The character taken as signed, so bytes above 0x7F become large values
// that are neither white space nor letters.
unsigned int phraseChar(char ch) {
  return static_cast<unsigned int>(static_cast<int>(static_cast<int8_t>(ch)));
}

void loadKey(const uint8_t key128[16], uint32_t k[4]) {
  for (int j = 0; j < 4; ++j) k[j] = getLittleEndian32(key128 + 4 * j);
}

uint32_t mix(uint32_t w) { return ((w << 4) ^ (w >> 5)) + w; }

// One pass of the cipher over n bytes under the key of the first pLen
// characters of `phrase`. False when the phrase gives no key, or when
// deciphering a length that is not whole blocks.
bool cipherPass(bool encipher, const uint8_t* from, uint8_t* to, int n, const char* phrase,
                int pLen) {
  uint8_t key[16];
  if (GetKeyFromPhrase(key, phrase, pLen) == 0) return false;
  const size_t blocks = size_t(n / kBlock);
  const xtea::CipherPath path = xtea::cipherPath();
  if (encipher)
    xtea::encipherBlocks(path, from, to, blocks, 0, key);
  else
    xtea::decipherBlocks(path, from, to, blocks, 0, key);
  int tail = n % kBlock;
  if (tail == 0) return true;
  uint8_t filler[kBlock] = {};
  (encipher ? EncipherChunk_TEA : DecipherChunk_TEA)(filler, filler, key, 0);
  memcpy(to + n - tail, filler, tail);
  return encipher;
}

// Characters before the first "/".
int firstPhraseLength(const char* list) {
  return static_cast<int>(strcspn(list, "/"));
}

// The list after the "/" that ends the first phrase, or null when there is
// none or nothing follows it.
const char* listAfter(const char* list, int m) {
  if (list[m] != '/' || list[m + 1] == 0) return nullptr;
  return list + m + 1;
}

// Runs a phrase list as EncryptData (encipher) or DecryptData would, each
// handing the rest of the list to the other. A decipher pass waits until the
// rest of the list has run; those waiting passes are kept on a stack rather
// than the call stack, so a long list cannot exhaust it.
bool runPhraseList(bool encipher, const uint8_t* src, uint8_t* dst, int n, const char* list) {
  struct Waiting {
    const char* phrase;
    int length;
  };
  std::vector<Waiting> waiting;
  const uint8_t* from = src;
  bool ok = false;
  for (;;) {
    if (list == nullptr || list[0] == 0) break;
    int m = firstPhraseLength(list);
    const char* rest = listAfter(list, m);
    if (encipher) {
      // m == 0: a list that begins with "/" keys on the whole list.
      if (!cipherPass(true, from, dst, n, list, m)) break;
      from = dst;
      if (rest == nullptr) {
        ok = true;
        break;
      }
      encipher = false;
      list = rest;
    } else if (m == 0) {
      encipher = true;
      list = list + 1;
    } else if (rest != nullptr) {
      waiting.push_back({list, m});
      encipher = true;
      list = rest;
    } else {
      ok = cipherPass(false, from, dst, n, list, m);
      break;
    }
  }
  for (auto it = waiting.rbegin(); ok && it != waiting.rend(); ++it) {
    ok = cipherPass(false, dst, dst, n, it->phrase, it->length);
  }
  return ok;
}

bool runChecked(bool encipher, const void* src, void* dst, int n, const char* p_pass) {
  if (n < 0) return false;
  if (n > 0 && (src == nullptr || dst == nullptr)) return false;
  return runPhraseList(encipher, static_cast<const uint8_t*>(src), static_cast<uint8_t*>(dst), n,
                       p_pass);
}

}  // namespace

bool IsWhiteSpace(unsigned int c) { return c >= 1 && c <= 32; }

unsigned int ToLowerCase(unsigned int c) { return (c >= 0x41 && c <= 0x5A) ? c + 32 : c; }

int GetKeyFromPhrase(uint8_t key128[16], const char* pass, int pLen) {
  if (key128 == nullptr) return 0;
  memset(key128, 0, 16);
  if (pass == nullptr) return 0;
  if (pLen <= 0) pLen = static_cast<int>(strnlen(pass, 0x7FFFFFFF));
  int count = 0;
  for (int i = 0; i < pLen; ++i) {
    unsigned int c = ToLowerCase(phraseChar(pass[i]));
    if (IsWhiteSpace(c)) {
      c = ' ';
      while (i + 1 < pLen && IsWhiteSpace(phraseChar(pass[i + 1]))) ++i;
    }
    int position = alphabetPosition(c);
    if (position < 0) continue;
    uint8_t& b = key128[count % 16];
    b = uint8_t(((b >> 1) ^ (b << 1)) ^ position);
    ++count;
  }
  return count;
}

void EncipherChunk_TEA(const void* src64, void* dst64, const uint8_t key128[16], int aux) {
  const auto* s = static_cast<const uint8_t*>(src64);
  uint32_t k[4];
  loadKey(key128, k);
  uint32_t y = getLittleEndian32(s) ^ static_cast<uint32_t>(aux);
  uint32_t z = getLittleEndian32(s + 4);
  uint32_t sum = 0;
  for (int i = 0; i < kCycles; ++i) {
    y += mix(z) ^ (sum + k[sum & 3]);
    sum += kDelta;
    z += mix(y) ^ (sum + k[(sum >> 11) & 3]);
  }
  auto* d = static_cast<uint8_t*>(dst64);
  putLittleEndian32(y, d);
  putLittleEndian32(z, d + 4);
}

void DecipherChunk_TEA(const void* src64, void* dst64, const uint8_t key128[16], int aux) {
  const auto* s = static_cast<const uint8_t*>(src64);
  uint32_t k[4];
  loadKey(key128, k);
  uint32_t y = getLittleEndian32(s);
  uint32_t z = getLittleEndian32(s + 4);
  uint32_t sum = kDecipherStartSum;
  for (int i = 0; i < kCycles; ++i) {
    z -= mix(y) ^ (sum + k[(sum >> 11) & 3]);
    sum -= kDelta;
    y -= mix(z) ^ (sum + k[sum & 3]);
  }
  y ^= static_cast<uint32_t>(aux);
  auto* d = static_cast<uint8_t*>(dst64);
  putLittleEndian32(y, d);
  putLittleEndian32(z, d + 4);
}

bool EncryptData(const void* src, void* dst, int n, const char* p_pass) {
  return runChecked(true, src, dst, n, p_pass);
}

bool DecryptData(const void* src, void* dst, int n, const char* p_pass) {
  return runChecked(false, src, dst, n, p_pass);
}

}  // namespace parlomat
