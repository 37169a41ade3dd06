/*
 * Checks the compiled-in resources. Feature-label strings must fit a 40-byte buffer with their
 * padding, and loadString must handle an unknown id and a short buffer. Ids must be unique and
 * visible controls must lie inside the main and options dialogs, and key style bits must be set.
 * Both pictures must be plain bottom-up 24-bit BMP files of their stated sizes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "logic/resources/string_table.h"
#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

TEST(StringTable, FeatureLabelsFitTheirBufferAndKeepTheirPadding) {
  for (int id = kFirstFeatureLabelID; id <= kLastFeatureLabelID; ++id) {
    char buffer[40];
    // The returned count is the characters written; at most 39 leaves a byte for the terminator.
    int n = loadString(id, buffer, sizeof buffer);
    EXPECT_GT(n, 0) << id;
    EXPECT_LE(n, 39) << id;
    std::string label(buffer);
    // From 548 on, the name is padded so the parenthesised term starts at column 18. "Fissures" is
    // 8 characters, and ten spaces bring it to 18.
    if (id >= 548) {
      EXPECT_EQ(label.find('('), 18u) << label;
    }
  }
  char first[40], last[40];
  loadString(546, first, sizeof first);
  loadString(558, last, sizeof last);
  EXPECT_STREQ(first, "All Features");
  EXPECT_STREQ(last, "Fissures          (Rima, Rimae)");
}

TEST(StringTable, UnknownIdAndSmallBuffer) {
  char buffer[8] = "junk";
  // An unknown id overwrites the old "junk" with an empty string and returns 0.
  EXPECT_EQ(loadString(9999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // An 8-byte buffer cuts the text to 7 characters plus the terminator: "Seas" and three of its
  // padding spaces.
  EXPECT_EQ(loadString(549, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "Seas   ");
}

TEST(DialogTemplates, IdsAreUniqueWithinEachDialog) {
  // The loop covers the main and options dialogs; unnamed statics carry id -1 and are left out of
  // the check.
  for (int16_t dialogID : {kMainDialogID, kOptionsDialogID}) {
    const DialogTemplate* dialog = findDialogTemplate(dialogID);
    ASSERT_NE(dialog, nullptr);
    std::set<int> seen;
    for (size_t i = 0; i < dialog->numControls; ++i) {
      int id = dialog->controls[i].id;
      if (id != -1) {
        EXPECT_TRUE(seen.insert(id).second) << dialogID << " repeats " << id;
      }
    }
  }
  EXPECT_EQ(findDialogTemplate(130), nullptr);
}

// Every control a user is to see lies whole inside its dialog, and both
// dialogs have a title bar to move them by and a close box.
TEST(DialogTemplates, VisibleControlsLieInsideTheirDialog) {
  for (int16_t dialogID : {kMainDialogID, kOptionsDialogID}) {
    const DialogTemplate& dialog = *findDialogTemplate(dialogID);
    // hasStyle needs every bit, so both a caption and a system menu must be present.
    EXPECT_TRUE(hasStyle(dialog.style, kWsCaption | kWsSysMenu)) << dialogID;
    for (size_t i = 0; i < dialog.numControls; ++i) {
      const ControlTemplate& c = dialog.controls[i];
      // Controls without kWsVisible, such as the hidden default button, are not checked.
      if (!hasStyle(c.style, kWsVisible)) continue;
      EXPECT_GE(c.x, 0) << dialogID << " control " << c.id;
      EXPECT_GE(c.y, 0) << dialogID << " control " << c.id;
      EXPECT_LE(c.x + c.width, dialog.width) << dialogID << " control " << c.id;
      EXPECT_LE(c.y + c.height, dialog.height) << dialogID << " control " << c.id;
    }
  }
}

TEST(DialogTemplates, StylesMatchTheWindowsTheyDescribe) {
  const DialogTemplate& main = *findDialogTemplate(kMainDialogID);
  EXPECT_FALSE(findControlTemplate(main, 1)->style & kWsVisible) << "the default button is hidden";
  EXPECT_EQ(findControlTemplate(main, 999)->style & kCbsSort, kCbsSort);
  // The whole type mask is compared, since kCbsDropDownList (3) shares its low bit with kCbsSimple
  // (1).
  EXPECT_EQ(findControlTemplate(main, 1006)->style & kCbsTypeMask, kCbsDropDownList);
}

}  // namespace

namespace {

// Reads four little-endian bytes at a byte offset into the file.
uint32_t littleEndianAt(const unsigned char* bytes, size_t at) { return getLittleEndian32(bytes + at); }

// Uncompressed 24-bit BMP files, bottom-up, the pixels right after the
// 14-byte file header and the 40-byte BITMAPINFOHEADER, rows padded to 4.
TEST(Pictures, AreCompiledInAsPlainBitmapsOfTheirSizes) {
  struct Case {
    const unsigned char* data;
    size_t size;
    uint32_t width, height;
  } cases[] = {{kLogoBmp, kLogoBmp_size, 380, 161}, {kIconBmp, kIconBmp_size, 32, 32}};
  for (const Case& c : cases) {
    // 54 is the 14-byte file header plus the 40-byte info header; a file of only that size holds
    // no pixels.
    ASSERT_GT(c.size, 54u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.data), 2), "BM");
    EXPECT_EQ(littleEndianAt(c.data, 2), c.size) << "file size";
    EXPECT_EQ(littleEndianAt(c.data, 10), 54u) << "pixels at";
    EXPECT_EQ(littleEndianAt(c.data, 14), 40u) << "info header size";
    EXPECT_EQ(littleEndianAt(c.data, 18), c.width);
    EXPECT_EQ(littleEndianAt(c.data, 22), c.height) << "positive: bottom-up";
    // The 16-bit planes and bit-count fields read together as one word: 1 in the low half and 24
    // in the high.
    EXPECT_EQ(littleEndianAt(c.data, 26), 1u | 24u << 16) << "one plane, 24 bits";
    EXPECT_EQ(littleEndianAt(c.data, 30), 0u) << "uncompressed";
    // Rows are padded to 4 bytes. A logo row is 380 * 3 = 1140 bytes, already a multiple of 4, so
    // the logo has 1140 * 161 = 183540 pixel bytes; the icon has 96 * 32 = 3072.
    EXPECT_EQ(c.size - 54, ((c.width * 3 + 3) & ~3u) * c.height);
  }
}

}  // namespace

}  // namespace parlomat
