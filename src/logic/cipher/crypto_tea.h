// XTEA over 8-byte blocks with the block number mixed in, the 128-bit key
// derived from a pass phrase, and whole-buffer encryption with phrase lists.
#pragma once

#include <cstdint>

namespace parlomat {

// True for 1 <= c <= 32.
bool IsWhiteSpace(unsigned int c);
// c + 32 for 'A'..'Z', else c.
unsigned int ToLowerCase(unsigned int c);

// Derives `key128` from the first `pLen` characters of `pass` (pLen <= 0:
// up to the terminating zero). Case and the length of a run of white space
// do not matter; characters outside " _0-9a-z" are passed over. Returns how
// many characters went into the key; 0 means the phrase gives no key (the
// key is then all zero). A null `pass` gives 0; a null `key128` gives 0.
int GetKeyFromPhrase(uint8_t key128[16], const char* pass, int pLen);

// One block, words little-endian, 32 cycles; `aux` is the block number.
// `dst64` may be `src64`.
void EncipherChunk_TEA(const void* src64, void* dst64, const uint8_t key128[16], int aux);
void DecipherChunk_TEA(const void* src64, void* dst64, const uint8_t key128[16], int aux);

// Enciphers n bytes of `src` into `dst` (which may be `src`, but must not
// overlap it otherwise). `p_pass` is one phrase or several joined by "/":
// P/Q/R enciphers with P, then deciphers the result with the list Q/R.
// A partial last block is filled from an enciphered zero block.
// False for a null or empty list, a phrase with no key, n < 0 or missing
// buffers.
bool EncryptData(const void* src, void* dst, int n, const char* p_pass);
// The inverse of EncryptData for the same list. A length that is not a
// multiple of 8 deciphers the whole blocks and gives false.
bool DecryptData(const void* src, void* dst, int n, const char* p_pass);

}  // namespace parlomat
