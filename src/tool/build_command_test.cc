#include "tool/build_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "logic/cipher/crypto_interface.h"
#include "temp_folder.h"
#include "tool/check_command.h"
#include "tool/codec_commands.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

BuildOptions spokenBuild(const std::string& names) {
  writeFileBytes("names.txt", names);
  BuildOptions options;
  options.folder = "w";
  options.namesFile = "names.txt";
  return options;
}

bool noBadFindings(const fs::path& dir) {
  for (const CheckFinding& f : checkWorkingFolder(dir).findings) {
    if (f.bad) {
      ADD_FAILURE() << f.path << ": " << f.problem;
      return false;
    }
  }
  return true;
}

// The program's own reading of a recording, by its name in program text.
std::string programPlaintext(const std::string& path1252) {
  uint8_t* text = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(decryptFile(path1252.c_str(), &text, &size), Status::Ok) << path1252;
  std::string plain(reinterpret_cast<char*>(text), text ? size : 0);
  free(text);
  return plain;
}

std::vector<std::string> hiddenFiles(const fs::path& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name[0] == '.') hidden.push_back(name);
  }
  return hidden;
}

TEST(Build, SpeaksEveryNameIntoAFolderTheProgramCanPlay) {
  TempFolder temp;
  BuildOptions options = spokenBuild("# a comment\nCopernicus\nMare Imbrium\n\nBéla\nMilankovič\n");
  options.welcome = "Welcome to Zeror Parlomat.";
  ASSERT_EQ(runBuild(options), 0);

  for (const char* file : {"Copernicus.QebA", "Mare Imbrium.QebA", "Béla.QebA", "Milankovic.QebA"}) {
    EXPECT_TRUE(fs::exists(fs::path("w/Audio") / file)) << file;
  }
  EXPECT_TRUE(fs::exists("w/Datafiles/Welcome.QebA"));
  EXPECT_TRUE(noBadFindings("w"));
  EXPECT_TRUE(hiddenFiles("w").empty());

  // Béla as the program spells it: 1252 é is 0xE9.
  std::string plain = programPlaintext("w/Audio/B\xE9la.QebA");
  EXPECT_EQ(checkPlayableWave(plain), Status::Ok);
  EXPECT_EQ(plain.substr(0, 4), "RIFF");
  EXPECT_EQ(uint8_t(plain[24]) | uint8_t(plain[25]) << 8, 22050);
  EXPECT_GT(plain.size(), 22050u / 4) << "a name takes more than an eighth of a second";
}

TEST(Build, ASecondRunKeepsWhatIsThereAndMakesWhatIsMissing) {
  TempFolder temp;
  BuildOptions options = spokenBuild("Tycho\nKepler\nPlato\n");
  ASSERT_EQ(runBuild(options), 0);
  auto tychoTime = fs::last_write_time("w/Audio/Tycho.QebA");
  auto keplerTime = fs::last_write_time("w/Audio/Kepler.QebA");
  std::string tycho = readFileBytes("w/Audio/Tycho.QebA");
  fs::remove("w/Audio/Plato.QebA");
  writeFileBytes("w/Audio/.Plato.QebA.part-123", "half a file");  // left by an interrupted run

  ASSERT_EQ(runBuild(options), 0);
  EXPECT_EQ(fs::last_write_time("w/Audio/Tycho.QebA"), tychoTime);
  EXPECT_EQ(fs::last_write_time("w/Audio/Kepler.QebA"), keplerTime);
  EXPECT_EQ(readFileBytes("w/Audio/Tycho.QebA"), tycho);
  EXPECT_TRUE(fs::exists("w/Audio/Plato.QebA"));
  EXPECT_TRUE(hiddenFiles("w").empty());
  EXPECT_TRUE(noBadFindings("w"));
}

TEST(Build, AnAlternateFolderGetsItsOwnVoice) {
  TempFolder temp;
  BuildOptions options = spokenBuild("Tycho\n");
  ASSERT_EQ(runBuild(options), 0);
  options.alt = 1;
  options.voice = "en-us";
  ASSERT_EQ(runBuild(options), 0);
  ASSERT_TRUE(fs::exists("w/Audio/Alt1/Tycho.QebA"));
  EXPECT_NE(readFileBytes("w/Audio/Alt1/Tycho.QebA"), readFileBytes("w/Audio/Tycho.QebA"));
  EXPECT_TRUE(noBadFindings("w"));

  options.voice = "no-such-voice";
  options.alt = 2;
  EXPECT_NE(runBuild(options), 0);
  EXPECT_FALSE(fs::exists("w/Audio/Alt2/Tycho.QebA"));
}

TEST(Build, WaveFilesAreEncipheredUnderTheirNames) {
  TempFolder temp;
  std::string tycho = waveImage(std::vector<int16_t>(301, 500), 22050);
  std::string kepler = waveImage(std::vector<int16_t>(64, -500), 22050);
  writeFileBytes("wav/Tycho.wav", tycho);
  writeFileBytes("wav/Anděl.WAV", kepler);
  writeFileBytes("wav/notes.txt", "not a recording");
  BuildOptions options;
  options.folder = "w";
  options.waveFolder = "wav";
  ASSERT_EQ(runBuild(options), 0);
  EXPECT_EQ(withoutBlockPadding(programPlaintext("w/Audio/Tycho.QebA")), tycho);
  EXPECT_EQ(withoutBlockPadding(programPlaintext("w/Audio/Andel.QebA")), kepler);
  EXPECT_FALSE(fs::exists("w/Audio/notes.QebA"));

  writeFileBytes("wav/Bad.wav", "not a WAVE image");
  EXPECT_EQ(runBuild(options), 1);
  EXPECT_FALSE(fs::exists("w/Audio/Bad.QebA"));
  EXPECT_TRUE(hiddenFiles("w").empty());
}

TEST(Build, BadNamesAreRefusedAndTheRestStillMade) {
  TempFolder temp;
  BuildOptions options =
      spokenBuild("Rima/Hadley\n" + std::string(60, 'x') + "\nAnděl\nAndel\nTycho\n");
  EXPECT_EQ(runBuild(options), 1);
  EXPECT_TRUE(fs::exists("w/Audio/Andel.QebA"));
  EXPECT_TRUE(fs::exists("w/Audio/Tycho.QebA"));
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator("w/Audio")) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);
}

TEST(Build, OptionsThatMakeNoSenseAreRefused) {
  TempFolder temp;
  BuildOptions nothing;
  nothing.folder = "w";
  EXPECT_EQ(runBuild(nothing), 2);
  BuildOptions both = spokenBuild("Tycho\n");
  both.waveFolder = "wav";
  EXPECT_EQ(runBuild(both), 2);
  BuildOptions missing = spokenBuild("Tycho\n");
  missing.namesFile = "no-such-list.txt";
  EXPECT_EQ(runBuild(missing), 1);
  EXPECT_FALSE(fs::exists("w")) << "nothing is made before the list is read";
  BuildOptions table = spokenBuild("Tycho\n");
  table.pronunciations = "no-such-table.tsv";
  EXPECT_EQ(runBuild(table), 1);
  EXPECT_FALSE(fs::exists("w/Audio/Tycho.QebA"));
  BuildOptions guideOfNothing;
  guideOfNothing.folder = "w";
  guideOfNothing.welcome = "Welcome.";
  guideOfNothing.guide = true;
  EXPECT_EQ(runBuild(guideOfNothing), 2) << "the guide lists the names of --names";
}

TEST(Build, TheGuideListsEveryNameAsItIsSpoken) {
  TempFolder temp;
  BuildOptions options = spokenBuild("Copernicus\nMare Imbrium\nClavius\n");
  options.guide = true;
  ASSERT_EQ(runBuild(options), 0);
  std::string page = readFileBytes(fs::path("w") / kGuideFileName);
  EXPECT_NE(page.find("<td>Copernicus</td><td>Crater</td><td class=\"say\">koh-PUR-nih-kus</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>Mare Imbrium</td><td>Sea</td><td class=\"say\">MAH-ray IM-bree-um</td>"),
            std::string::npos);
  EXPECT_NE(page.find("/klˈeɪviəs/"), std::string::npos) << "Clavius in IPA, by the Latin rules or the table";
  EXPECT_TRUE(noBadFindings("w")) << "the guide beside the recordings troubles no check";
  // A second run has nothing to speak but still writes the guide, of every name.
  fs::remove(fs::path("w") / kGuideFileName);
  ASSERT_EQ(runBuild(options), 0);
  EXPECT_NE(readFileBytes(fs::path("w") / kGuideFileName).find("<td>Clavius</td>"), std::string::npos);
}

}  // namespace

}  // namespace parlomat
