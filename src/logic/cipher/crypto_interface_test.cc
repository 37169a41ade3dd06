#include "logic/cipher/crypto_interface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace parlomat {

namespace {

// A TempFolder as the current directory.
class DecryptFile : public ::testing::Test {
 protected:
  void TearDown() override { free(text_); }

  Status decrypt(const char* name) {
    free(text_);
    text_ = reinterpret_cast<uint8_t*>(this);  // must be reset by the call
    size_ = 12345;
    return decryptFile(systemFileSystem(), name, &text_, &size_);
  }
  std::string plaintext() const { return std::string(reinterpret_cast<char*>(text_), size_); }

  TempFolder folder_;
  uint8_t* text_ = nullptr;
  uint32_t size_ = 0;
};

// Known answer from the project's fixture files: tone.QebA is tone.wav padded
// to whole blocks and enciphered under the program's phrase.
TEST_F(DecryptFile, RecordingGivesItsWaveImage) {
  writeFileBytes("Audio/tone.QebA", fixtureBytes("tone.QebA"));
  ASSERT_EQ(decrypt("Audio/tone.QebA"), Status::Ok);
  ASSERT_NE(text_, nullptr);
  EXPECT_EQ(size_, 4048u);
  EXPECT_EQ(plaintext(), fixtureBytes("tone.wav") + std::string(4, '\0'));
}

TEST_F(DecryptFile, EmptyFileGivesAnEmptyPlaintext) {
  writeFileBytes("empty.QebA", "");
  EXPECT_EQ(decrypt("empty.QebA"), Status::Ok);
  EXPECT_NE(text_, nullptr);
  EXPECT_EQ(size_, 0u);
}

TEST_F(DecryptFile, FilesThatCannotBeReadGiveNoBuffer) {
  std::filesystem::create_directory("folder.QebA");
  writeFileBytes("big.QebA", "");
  // Sparse, so the test stays fast; just over the limit and whole blocks.
  std::filesystem::resize_file("big.QebA", uintmax_t(kMaxEncipheredFileBytes) + 8);
  struct Case {
    const char* name;
    Status::Code status;
  } cases[] = {{"missing.QebA", Status::NotFound},
               {"folder.QebA", Status::NotRegularFile},
               {"big.QebA", Status::TooLarge}};
  for (const auto& [name, status] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(decrypt(name), status);
    EXPECT_EQ(text_, nullptr);
    EXPECT_EQ(size_, 0u);
  }
  EXPECT_EQ(decrypt(nullptr), Status::NotFound);
  EXPECT_EQ(text_, nullptr);
}

// Kernel attribute files claim a page in length but read only a few bytes.
TEST_F(DecryptFile, ShortReadGivesNoBuffer) {
  const char* shortFile = "/sys/devices/system/cpu/online";
  std::error_code error;
  uintmax_t claimed = std::filesystem::file_size(shortFile, error);
  if (error || claimed % 8 != 0 || readFileBytes(shortFile).size() >= claimed) {
    GTEST_SKIP() << "no file here that reads short of its length";
  }
  EXPECT_EQ(decrypt(shortFile), Status::ReadFailed);
  EXPECT_EQ(text_, nullptr);
  EXPECT_EQ(size_, 0u);
}

// Reported, not shown: the program says "Decode error" where it plays.
TEST_F(DecryptFile, PartialBlockIsADecodeError) {
  std::string cipher = fixtureBytes("tone.QebA").substr(0, 12);
  writeFileBytes("odd.QebA", cipher);
  EXPECT_EQ(decrypt("odd.QebA"), Status::BadLength);
  // The caller owns the plaintext buffer, whose whole block is deciphered.
  ASSERT_NE(text_, nullptr);
  EXPECT_EQ(size_, 12u);
  EXPECT_EQ(plaintext().substr(0, 8), fixtureBytes("tone.wav").substr(0, 8));
}

}  // namespace

}  // namespace parlomat
