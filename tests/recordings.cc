#include "recordings.h"

#include "headless/test_wave.h"
#include "logic/crypto/crypto_interface.h"
#include "logic/crypto/crypto_tea.h"
#include "temp_folder.h"

namespace parlomat {

std::string encipheredImage(std::string image) {
  image.resize((image.size() + 7) / 8 * 8, '\0');
  EncryptData(image.data(), image.data(), int(image.size()), password);
  return image;
}

std::string encipheredRecording(double seconds) {
  return encipheredImage(makeWave(8000, 1, 16, uint32_t(seconds * 8000 + 0.5)));
}

void writeRecording(const std::filesystem::path& path, double seconds) {
  writeFileBytes(path, encipheredRecording(seconds));
}

}  // namespace parlomat
