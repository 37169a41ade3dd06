/*
 * Tests imageFromBmp on a BMP built byte by byte: 54 header bytes and two padded 8-byte rows,
 * stored in either order. The tests check pixel colours and row order, expect a null image after
 * corrupting one field at a time or cutting the buffer, and read the pictures compiled into the
 * program.
 */
#include "desktop/dib_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/resources/pictures.h"

namespace parlomat {

namespace {

// Writes v little-endian into `bytes` bytes starting at offset at.
void putLe(std::vector<unsigned char>& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A 2 x 2 picture (rows padded from 6 to 8 bytes): red, green on top; blue,
// white below. `height` negative stores it top row first.
std::vector<unsigned char> twoByTwo(int32_t height = 2) {
  std::vector<unsigned char> b(54 + 16, 0);
  b[0] = 'B', b[1] = 'M';
  putLe(b, 2, uint32_t(b.size()), 4);
  // The pixels start right after the 14 + 40 header bytes.
  putLe(b, 10, 54, 4);
  putLe(b, 14, 40, 4);
  putLe(b, 18, 2, 4);
  putLe(b, 22, uint32_t(height), 4);
  putLe(b, 26, 1, 2);
  putLe(b, 28, 24, 2);
  const unsigned char top[8] = {0, 0, 255, 0, 255, 0, 0xEE, 0xEE};     // red, green (BGR)
  const unsigned char bottom[8] = {255, 0, 0, 255, 255, 255, 0xEE, 0xEE};  // blue, white
  // With a positive height the bottom row comes first, at offset 54, and the top row follows at
  // 62.
  const bool bottomUp = height > 0;
  std::copy(bottomUp ? bottom : top, (bottomUp ? bottom : top) + 8, b.begin() + 54);
  std::copy(bottomUp ? top : bottom, (bottomUp ? top : bottom) + 8, b.begin() + 62);
  return b;
}

TEST(DibImage, ReadsRowsInTheirOrderAndColoursFromBlueGreenRed) {
  for (int32_t height : {2, -2}) {
    const std::vector<unsigned char> b = twoByTwo(height);
    const QImage image = imageFromBmp(b.data(), b.size());
    ASSERT_FALSE(image.isNull()) << height;
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << height;
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0)) << height;
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255)) << height;
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)) << height;
  }
}

TEST(DibImage, RefusesWhatIsNotAPlain24BitBitmap) {
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int bytes;
  } cases[] = {
      {"magic", 0, 'P', 1},          {"pixels past the end", 10, 70, 4},
      {"short info header", 14, 12, 4}, {"zero width", 18, 0, 4},
      {"zero height", 22, 0, 4},     {"huge height", 22, 0x10000, 4},
      {"two planes", 26, 2, 2},      {"8 bits", 28, 8, 2},
      {"compressed", 30, 1, 4},      {"too wide for the data", 18, 3, 4},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> b = twoByTwo();
    putLe(b, c.at, c.value, c.bytes);
    EXPECT_TRUE(imageFromBmp(b.data(), b.size()).isNull()) << c.what;
  }
  const std::vector<unsigned char> b = twoByTwo();
  EXPECT_TRUE(imageFromBmp(b.data(), b.size() - 1).isNull()) << "a byte short";
  // 40 bytes cannot hold the 54 header bytes.
  EXPECT_TRUE(imageFromBmp(b.data(), 40).isNull()) << "headers cut";
  EXPECT_TRUE(imageFromBmp(nullptr, 0).isNull());
}

TEST(DibImage, TheCompiledInPicturesRead) {
  EXPECT_EQ(imageFromBmp(kLogoBmp, kLogoBmp_size).size(), QSize(kLogoWidth, kLogoHeight));
  EXPECT_EQ(imageFromBmp(kIconBmp, kIconBmp_size).size(), QSize(32, 32));
}

}  // namespace

}  // namespace parlomat
