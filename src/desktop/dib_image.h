// Pictures kept as uncompressed 24-bit BMP files (a 14-byte file header, a
// BITMAPINFOHEADER, rows of blue-green-red, bottom row first): read with no
// decoder, so that showing them costs next to nothing at start-up.
#pragma once

#include <QImage>
#include <cstddef>

namespace parlomat {

// The picture in `bytes`, or a null image when they are not such a file.
QImage imageFromBmp(const unsigned char* bytes, size_t size);

}  // namespace parlomat
