/*
 * Checks zero padding to whole blocks and the round trip through encipherPadded and DecryptData
 * across block edges. It also checks that an empty phrase list is refused.
 */
#include "logic/cipher/cipher_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/cipher/crypto_tea.h"

namespace parlomat {

namespace {

const char kPhrase[] = "Zevt83716Lomarq";

TEST(CipherBlocks, PadWithZerosToTheNextWholeBlockAndDecipherBack) {
  // The lengths straddle block edges: 7 pads to 8, 9 to 16, 17 to 24, and 0 stays empty.
  for (size_t length : {0, 1, 7, 8, 9, 16, 17}) {
    std::string plain(length, 'p');
    std::string padded = paddedToBlocks(plain);
    ASSERT_EQ(padded.size(), paddedLength(length)) << length;
    EXPECT_EQ(padded.size() % 8, 0u) << length;
    EXPECT_LT(padded.size() - length, 8u) << length;
    EXPECT_EQ(padded, plain + std::string(padded.size() - length, '\0')) << length;

    std::string cipher;
    ASSERT_TRUE(encipherPadded(plain, kPhrase, cipher)) << length;
    ASSERT_EQ(cipher.size(), padded.size()) << length;
    // A zero length gives an empty cipher, which equals its padded form, so the change is checked
    // only when there are bytes.
    if (length > 0) {
      EXPECT_NE(cipher, padded) << length;
    }
    std::string back(cipher.size(), '\0');
    ASSERT_TRUE(DecryptData(cipher.data(), back.data(), int(cipher.size()), kPhrase)) << length;
    EXPECT_EQ(back, padded) << length;
  }
}

TEST(CipherBlocks, APhraseWithNoKeyEnciphersNothing) {
  std::string cipher;
  // An empty list ends the phrase loop before any pass, so the call answers false.
  EXPECT_FALSE(encipherPadded("data", "", cipher));
}

}  // namespace

}  // namespace parlomat
