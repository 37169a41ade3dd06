// XTEA on AVX2: 8 blocks to a vector, four vectors in flight.
#include "logic/cipher/crypto_tea_kernel.h"

namespace parlomat {

namespace xtea {
namespace {
using Vector = uint32_t __attribute__((vector_size(32)));
constexpr int kInFlight = 4;
}  // namespace

void encipherBlocksAvx2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys) {
  cipherBlocks<Vector, kInFlight, true>(from, to, blocks, firstBlock, keys);
}

void decipherBlocksAvx2(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                        const RoundKeys& keys) {
  cipherBlocks<Vector, kInFlight, false>(from, to, blocks, firstBlock, keys);
}

}  // namespace xtea

}  // namespace parlomat
