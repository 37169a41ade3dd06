#include "win32/drawn_picture.h"

#include <cstdint>

namespace parlomat {

HBITMAP bitmapFromPicture(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 0x7FFF || picture.height > 0x7FFF ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
    return nullptr;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = picture.width;
  format.bmiHeader.biHeight = -picture.height;  // rows from the top, as given
  format.bmiHeader.biPlanes = 1;
  // 24 bits: a 32-bit bitmap is drawn by its alpha in a static control
  // of the common controls 6, and the picture's top bytes are no alpha.
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return bitmap;
  const size_t stride = (size_t(picture.width) * 3 + 3) & ~size_t(3);
  for (int y = 0; y < picture.height; ++y) {
    auto* out = static_cast<uint8_t*>(bits) + size_t(y) * stride;
    const uint32_t* in = picture.pixels.data() + size_t(y) * size_t(picture.width);
    for (int x = 0; x < picture.width; ++x, out += 3) {
      out[0] = uint8_t(in[x]);        // blue
      out[1] = uint8_t(in[x] >> 8);   // green
      out[2] = uint8_t(in[x] >> 16);  // red
    }
  }
  GdiFlush();
  return bitmap;
}

}  // namespace parlomat
