// XTEA over many blocks at once. The scalar path (block by block through
// EncipherChunk_TEA and DecipherChunk_TEA) is the reference; on x86-64 the
// same work runs 4 (SSE2), 8 (AVX2) or 16 (AVX-512) blocks to a vector. The
// widest path the processor has is chosen once, at first use; the
// environment variable PARLOMAT_CIPHER_PATH (scalar, sse2, avx2, avx512)
// or forceCipherPath picks another, for tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlomat {

namespace xtea {

enum class CipherPath { kScalar, kSse2, kAvx2, kAvx512 };
inline constexpr CipherPath kAllCipherPaths[] = {CipherPath::kScalar, CipherPath::kSse2,
                                                 CipherPath::kAvx2, CipherPath::kAvx512};

const char* cipherPathName(CipherPath path);
std::optional<CipherPath> cipherPathNamed(std::string_view name);
// Built in and supported by this processor.
bool cipherPathAvailable(CipherPath path);
// The path the buffer functions use.
CipherPath cipherPath();
// Makes `path` the one in use; false (and nothing changes) when it is not
// available.
bool forceCipherPath(CipherPath path);

// The 64 round keys of a key, in the order enciphering uses them: round r
// adds first[r] to the first word's mix and second[r] to the second's.
struct RoundKeys {
  uint32_t first[32];
  uint32_t second[32];
};
RoundKeys roundKeys(const uint8_t key128[16]);

// Enciphers or deciphers `blocks` whole 8-byte blocks of `from` into `to`
// (the same buffer, or one not overlapping it) on `path`, which must be
// available; the first block has the block number `firstBlock`.
void encipherBlocks(CipherPath path, const uint8_t* from, uint8_t* to, size_t blocks,
                    uint32_t firstBlock, const uint8_t key128[16]);
void decipherBlocks(CipherPath path, const uint8_t* from, uint8_t* to, size_t blocks,
                    uint32_t firstBlock, const uint8_t key128[16]);

// The vector paths, one per file, each compiled for its instruction set.
void encipherBlocksSse2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys);
void decipherBlocksSse2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys);
void encipherBlocksAvx2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys);
void decipherBlocksAvx2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys);
void encipherBlocksAvx512(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                          const RoundKeys& keys);
void decipherBlocksAvx512(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                          const RoundKeys& keys);

}  // namespace xtea

}  // namespace parlomat
