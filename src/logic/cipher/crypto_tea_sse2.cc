// XTEA on SSE2, baseline on x86-64: 4 blocks to a vector, four vectors in flight.
#include "logic/cipher/crypto_tea_kernel.h"

namespace parlomat {

namespace xtea {
namespace {
using Vector = uint32_t __attribute__((vector_size(16)));
constexpr int kInFlight = 4;
}  // namespace

void encipherBlocksSse2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys) {
  cipherBlocks<Vector, kInFlight, true>(from, to, blocks, firstBlock, keys);
}

void decipherBlocksSse2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys) {
  cipherBlocks<Vector, kInFlight, false>(from, to, blocks, firstBlock, keys);
}

}  // namespace xtea

}  // namespace parlomat
