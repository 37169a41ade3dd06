/*
 * Decodes an uncompressed 24-bit BMP held in memory into a 32-bit RGB QImage. It checks the file
 * and info headers, bounds the size and checks that the pixel rows fit in the buffer. It then
 * copies the rows, flipping bottom-up files, and turns each blue-green-red triple into an opaque
 * pixel.
 */
#include "desktop/dib_image.h"

#include <cstdint>
#include <cstdlib>

#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr size_t kFileHeaderSize = 14;
// The minimum info header size; longer headers pass, and the pixel offset is checked against the
// real header size.
constexpr size_t kInfoHeaderSize = 40;

uint32_t u16At(const unsigned char* b, size_t at) { return getLittleEndian16(b + at); }
uint32_t u32At(const unsigned char* b, size_t at) { return getLittleEndian32(b + at); }

}  // namespace

QImage imageFromBmp(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size < kFileHeaderSize + kInfoHeaderSize) return {};
  if (bytes[0] != 'B' || bytes[1] != 'M') return {};
  const size_t pixelsAt = u32At(bytes, 10);
  const unsigned char* info = bytes + kFileHeaderSize;
  const int32_t width = int32_t(u32At(info, 4));
  const int32_t height = int32_t(u32At(info, 8));
  if (u32At(info, 0) < kInfoHeaderSize || u16At(info, 12) != 1 || u16At(info, 14) != 24 ||
      u32At(info, 16) != 0)
    return {};
  // Both at most 32767, so that nothing below overflows.
  if (width <= 0 || width > 0x7FFF || height == 0 || height < -0x7FFF || height > 0x7FFF) return {};
  const int rows = std::abs(height);
  // Rows are padded to a multiple of 4 bytes: width 2 gives 6 bytes, rounded up to 8.
  const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
  // Divides rather than multiplies so rows times stride cannot overflow; for example, 16 bytes
  // after the offset hold two 8-byte rows.
  if (pixelsAt < kFileHeaderSize + u32At(info, 0) || pixelsAt > size ||
      (size - pixelsAt) / stride < size_t(rows))
    return {};
  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first.
    const int sourceRow = height > 0 ? rows - 1 - y : y;
    const unsigned char* in = bytes + pixelsAt + size_t(sourceRow) * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

}  // namespace parlomat
