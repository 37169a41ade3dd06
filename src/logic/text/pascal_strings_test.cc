/*
 * Tests the Pascal string helpers at their limits. Lengths 0, 1 and 255 must round trip in place,
 * and a long input must be cut. A copy must write only n + 1 bytes, and an append must stop at
 * 255.
 */
#include "logic/text/pascal_strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace parlomat {

namespace {


TEST(PascalStrings, ConversionsRoundTripAtTheEdges) {
  for (size_t n : {size_t(0), size_t(1), size_t(255)}) {
    char buffer[256];
    std::string original(n, 'x');
    // Copying n + 1 bytes includes the terminator, so the in-place conversion sees a proper
    // zero-terminated string.
    memcpy(buffer, original.c_str(), n + 1);
    xpCtoPstr(buffer);
    auto* p = reinterpret_cast<unsigned char*>(buffer);
    EXPECT_EQ(p[0], n);
    EXPECT_EQ(pStrText(p), original);
    xpPtoCstr(p);
    EXPECT_STREQ(buffer, original.c_str());
  }
}

TEST(PascalStrings, LongCStringIsCutAt255) {
  std::string longText(300, 'a');
  xpCtoPstr(longText.data());
  EXPECT_EQ(static_cast<unsigned char>(longText[0]), 255);
}

TEST(PascalStrings, CopyGoesFromFirstArgumentToSecond) {
  Str255 destination;
  // The 0x55 filler shows which bytes the copy left untouched.
  memset(destination, 0x55, sizeof destination);
  pStrCopy(PString("Tycho"), destination);
  EXPECT_EQ(pStrText(destination), "Tycho");
  EXPECT_EQ(destination[6], 0x55) << "only n + 1 bytes are written";

  memset(destination, 0x55, sizeof destination);
  pStrCopy(PString(""), destination);
  EXPECT_EQ(destination[0], 0);
  EXPECT_EQ(destination[1], 0x55);
}

TEST(PascalStrings, CatAppendsAndStopsAt255) {
  PString path("Audio");
  pStrCat(PString(""), path);
  EXPECT_EQ(pStrText(path), "Audio");
  pStrCat(PString("/Tycho.QebA"), path);
  EXPECT_EQ(pStrText(path), "Audio/Tycho.QebA");

  Str255 full;
  memset(full, 0x77, sizeof full);
  // 250 characters plus ten more checks the cut: only five fit, giving 255.
  pStrFromC(std::string(250, 'b').c_str(), full);
  pStrCat(PString("0123456789"), full);
  EXPECT_EQ(full[0], 255);
  EXPECT_EQ(pStrText(full), std::string(250, 'b') + "01234");
}

}  // namespace

}  // namespace parlomat
