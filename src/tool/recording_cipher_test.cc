/*
 * Tests recordings both through the encode and decode commands and directly. The program's own
 * decryptFile must see the WAVE followed by its zero padding, and decode must return exactly the
 * bytes that were encoded. Encode must refuse unplayable input without leaving an output file.
 * Decode must refuse a wrong phrase list and a partial block, and encipherRecording must report a
 * phrase list with no key.
 */
#include "tool/recording_cipher.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "logic/cipher/crypto_interface.h"
#include "temp_folder.h"
#include "tool/codec_commands.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

// 13 samples: 44 + 26 = 70 bytes, so encoding pads 2 zero bytes.
std::string oddWave() {
  std::vector<int16_t> samples;
  for (int i = 0; i < 13; ++i) samples.push_back(int16_t(i * 997 - 5000));
  return waveImage(samples, 22050);
}

TEST(RecordingCipher, TheProgramDeciphersAnEncodedFileIntoTheWaveAndItsPadding) {
  TempFolder temp;
  std::string wave = oddWave();
  // 70 % 8 = 6, which is why 2 padding bytes are needed.
  ASSERT_EQ(wave.size() % 8, 6u);
  writeFileBytes("in.wav", wave);
  ASSERT_EQ(runEncode("in.wav", "out.QebA", password), 0);
  // 72 = 70 + 2, which is one more block than the unpadded image fills.
  EXPECT_EQ(readFileBytes("out.QebA").size(), 72u);

  uint8_t* text = nullptr;
  uint32_t size = 0;
  // decryptFile is the program's own reading path, so this shows what the program itself sees.
  ASSERT_EQ(decryptFile(systemFileSystem(), "out.QebA", &text, &size), Status::Ok);
  std::string plain(reinterpret_cast<char*>(text), size);
  free(text);
  EXPECT_EQ(plain, wave + std::string(2, '\0'));
}

TEST(RecordingCipher, DecodeGivesBackExactlyWhatWasEncoded) {
  TempFolder temp;
  std::string odd = oddWave();
  // 10 samples make 44 + 20 = 64 bytes, already whole blocks. Together with the odd wave, this
  // covers both the padded and the unpadded case.
  std::string whole = waveImage(std::vector<int16_t>(10, 1234), 22050);  // 64 bytes
  for (const std::string& wave : {odd, whole}) {
    // The second list joins two phrases with '/'.
    for (const char* phrases : {password, "Other phrase/and another"}) {
      writeFileBytes("in.wav", wave);
      ASSERT_EQ(runEncode("in.wav", "mid.QebA", phrases), 0);
      ASSERT_EQ(runDecode("mid.QebA", "out.wav", phrases), 0);
      EXPECT_EQ(readFileBytes("out.wav"), wave) << phrases;
    }
  }
}

TEST(RecordingCipher, EncodeRefusesWhatTheProgramCouldNotPlay) {
  TempFolder temp;
  std::string wave = oddWave();
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"text", "Copernicus is a crater.\n"},
      {"empty", ""},
      {"header cut short", wave.substr(0, 30)},
      {"not RIFF", "RIFX" + wave.substr(4)},
      {"header only, no samples", waveImage({}, 22050)},
  };
  for (const Case& c : cases) {
    writeFileBytes("in.wav", c.bytes);
    EXPECT_NE(runEncode("in.wav", "out.QebA", password), 0) << c.what;
    // A refused encode must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists("out.QebA")) << c.what;
  }
  EXPECT_NE(runEncode("missing.wav", "out.QebA", password), 0);
}

// The program plays the padded image, so that is the one encode must judge:
// this MS-ADPCM recording cut one byte short holds no whole sample until the
// padding completes its block.
TEST(RecordingCipher, EncodeJudgesThePaddedImageTheProgramPlays) {
  TempFolder temp;
  std::string adpcm = fixtureBytes("tone-msadpcm.wav");
  // 346 % 8 = 2, so the 345-byte cut image is padded with 7 zero bytes, up to 352.
  ASSERT_EQ(adpcm.size(), 346u);
  std::string cut = adpcm.substr(0, adpcm.size() - 1);
  ASSERT_EQ(checkPlayableWave(cut), Status::NotPlayable) << "the cut image alone has no sample";
  writeFileBytes("cut.wav", cut);
  ASSERT_EQ(runEncode("cut.wav", "cut.QebA", password), 0);

  std::string plain;
  ASSERT_EQ(decipherRecording(readFileBytes("cut.QebA"), password, plain), Status::Ok);
  EXPECT_EQ(checkPlayableRecording(plain), Status::Ok);
}

TEST(RecordingCipher, DecodeRefusesAWrongPhraseAndAPartialBlock) {
  TempFolder temp;
  writeFileBytes("in.wav", oddWave());
  ASSERT_EQ(runEncode("in.wav", "mid.QebA", password), 0);
  EXPECT_NE(runDecode("mid.QebA", "out.wav", "not the phrase"), 0);
  EXPECT_FALSE(std::filesystem::exists("out.wav"));

  std::string plain;
  std::string cipher = readFileBytes("mid.QebA");
  // 71 bytes is one short of the 72 that encode wrote.
  Status partial = decipherRecording(cipher.substr(0, 71), password, plain);
  EXPECT_EQ(partial, Status::BadLength);
  EXPECT_NE(partial.message().find("not a multiple of 8"), std::string::npos) << partial.message();
  // Three bytes pass the size check, so the NoKey must come from the phrase list.
  EXPECT_EQ(encipherRecording("abc", "", cipher), Status::NoKey);
}

}  // namespace

}  // namespace parlomat
