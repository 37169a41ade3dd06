/*
 * Drives runBuild end to end on relative paths, under the "w" folder, inside a TempFolder. Each
 * test reads the results back the way the program would: decryptFile for recordings, the checker
 * for the folder, and parseNamesFile for Names.tsv. Most tests run the build twice to see what a
 * second run keeps, remakes or rewrites. The spoken tests need a working speech back-end.
 */
#include "tool/build_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "logic/cipher/crypto_interface.h"
#include "logic/names/names_file.h"
#include "temp_folder.h"
#include "tool/check_command.h"
#include "tool/codec_commands.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// Rewrites names.txt on each call, so a later call or writeFileBytes replaces the list the same
// options point to.
BuildOptions spokenBuild(const std::string& names) {
  writeFileBytes("names.txt", names);
  BuildOptions options;
  options.folder = "w";
  options.namesFile = "names.txt";
  return options;
}

// Stops at the first bad finding and reports it as a non-fatal failure; findings not marked bad
// are ignored.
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
  // On failure text can stay null, which the next line turns into an empty string rather than a
  // read of size bytes.
  EXPECT_EQ(decryptFile(systemFileSystem(), path1252.c_str(), &text, &size), Status::Ok) << path1252;
  std::string plain(reinterpret_cast<char*>(text), text ? size : 0);
  free(text);
  return plain;
}

std::vector<std::string> hiddenFiles(const fs::path& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // Names from directory iteration are never empty; a leading dot marks partial files such as
    // ".Plato.QebA.part-123", so an empty result means no partial write was left.
    if (name[0] == '.') hidden.push_back(name);
  }
  return hidden;
}

TEST(Build, SpeaksEveryNameIntoAFolderTheProgramCanPlay) {
  TempFolder temp;
  // The comment line and the blank line yield no recording, so four names give four files.
  BuildOptions options = spokenBuild("# a comment\nCopernicus\nMare Imbrium\n\nBéla\nMilankovič\n");
  options.welcome = "Welcome to Zeror Parlomat.";
  ASSERT_EQ(runBuild(options), 0);

  // Milankovič is stored as Milankovic while Béla keeps its é, as the expected file names show.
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
  // Bytes 24 and 25 are the low half of the little-endian sample rate in a canonical header; 22050
  // fits in them, being 0x5622.
  EXPECT_EQ(uint8_t(plain[24]) | uint8_t(plain[25]) << 8, 22050);
  // 22050 / 4 is 5512 bytes, which the message reads as an eighth of a second.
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
  // The partial mimics an interrupted run; the second run must clear it while making its folders.
  writeFileBytes("w/Audio/.Plato.QebA.part-123", "half a file");  // left by an interrupted run

  ASSERT_EQ(runBuild(options), 0);
  // Unchanged times and bytes show kept recordings are neither rewritten nor touched.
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
  // An unknown voice fails the build, and the test checks that no recording appears in Alt2.
  EXPECT_NE(runBuild(options), 0);
  EXPECT_FALSE(fs::exists("w/Audio/Alt2/Tycho.QebA"));
}

TEST(Build, WaveFilesAreEncipheredUnderTheirNames) {
  TempFolder temp;
  std::string tycho = waveImage(std::vector<int16_t>(301, 500), 22050);
  std::string kepler = waveImage(std::vector<int16_t>(64, -500), 22050);
  writeFileBytes("wav/Tycho.wav", tycho);
  // The upper-case extension is accepted and ě is written as e, giving Andel.QebA.
  writeFileBytes("wav/Anděl.WAV", kepler);
  writeFileBytes("wav/notes.txt", "not a recording");
  BuildOptions options;
  options.folder = "w";
  options.waveFolder = "wav";
  ASSERT_EQ(runBuild(options), 0);
  // withoutBlockPadding strips the cipher's padding so the plaintext matches the original image
  // byte for byte.
  EXPECT_EQ(withoutBlockPadding(programPlaintext("w/Audio/Tycho.QebA")), tycho);
  EXPECT_EQ(withoutBlockPadding(programPlaintext("w/Audio/Andel.QebA")), kepler);
  EXPECT_FALSE(fs::exists("w/Audio/notes.QebA"));

  writeFileBytes("wav/Bad.wav", "not a WAVE image");
  // A bad image fails the run with 1, while the good recordings from the first run stay.
  EXPECT_EQ(runBuild(options), 1);
  EXPECT_FALSE(fs::exists("w/Audio/Bad.QebA"));
  EXPECT_TRUE(hiddenFiles("w").empty());
}

TEST(Build, BadNamesAreRefusedAndTheRestStillMade) {
  TempFolder temp;
  // Refused are the slash and the 60-character name, and one of Anděl and Andel, since both map to
  // Andel.QebA.
  BuildOptions options =
      spokenBuild("Rima/Hadley\n" + std::string(60, 'x') + "\nAnděl\nAndel\nTycho\n");
  EXPECT_EQ(runBuild(options), 1);
  EXPECT_TRUE(fs::exists("w/Audio/Andel.QebA"));
  EXPECT_TRUE(fs::exists("w/Audio/Tycho.QebA"));
  size_t files = 0;
  // Only regular files count, so the Slow subfolder is left out of the two.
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
  // Exit 1 rather than 2: the options make sense, but the list cannot be read, and planning fails
  // before any folder is made.
  EXPECT_EQ(runBuild(missing), 1);
  EXPECT_FALSE(fs::exists("w")) << "nothing is made before the list is read";
  BuildOptions table = spokenBuild("Tycho\n");
  table.pronunciations = "no-such-table.tsv";
  // The table is loaded before anything is spoken, so no recording is made.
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
  EXPECT_NE(page.find("/ˈkleɪviəs/"), std::string::npos) << "Clavius in IPA, by the Latin rules or the table";
  EXPECT_TRUE(noBadFindings("w")) << "the guide beside the recordings troubles no check";
  // A second run has nothing to speak but still writes the guide, of every name.
  fs::remove(fs::path("w") / kGuideFileName);
  ASSERT_EQ(runBuild(options), 0);
  EXPECT_NE(readFileBytes(fs::path("w") / kGuideFileName).find("<td>Clavius</td>"), std::string::npos);
}

// How long a canonical PCM image (as the tool writes them) plays.
double secondsOf(const std::string& wave) {
  auto le32 = [&](size_t at) {
    // Reads a little-endian 32-bit value. Offset 40 is the data size and 28 the byte rate; for one
    // second of 16-bit mono at 22050 Hz that gives 44100 / 44100 = 1.0.
    return uint32_t(uint8_t(wave[at])) | uint32_t(uint8_t(wave[at + 1])) << 8 | uint32_t(uint8_t(wave[at + 2])) << 16 |
           uint32_t(uint8_t(wave[at + 3])) << 24;
  };
  return wave.size() < 44 ? 0 : double(le32(40)) / le32(28);
}

std::string programWave(const std::string& path1252) { return withoutBlockPadding(programPlaintext(path1252)); }

TEST(Build, EachNameGetsASlowRecordingSpokenSlower) {
  TempFolder temp;
  BuildOptions options = spokenBuild("Copernicus\nMare Imbrium\n");
  ASSERT_EQ(runBuild(options), 0);
  for (const char* name : {"Copernicus", "Mare Imbrium"}) {
    double normal = secondsOf(programWave(std::string("w/Audio/") + name + ".QebA"));
    double slow = secondsOf(programWave(std::string("w/Audio/Slow/") + name + ".QebA"));
    // The slow recording must be between 1.25 and 1.8 times as long as the normal one.
    EXPECT_GT(slow, normal * 1.25) << name;
    EXPECT_LT(slow, normal * 1.8) << name;
  }
  EXPECT_TRUE(noBadFindings("w"));

  auto kept = fs::last_write_time("w/Audio/Slow/Mare Imbrium.QebA");
  fs::remove("w/Audio/Slow/Copernicus.QebA");
  ASSERT_EQ(runBuild(options), 0);
  // A removed slow recording is remade while the other keeps its write time.
  EXPECT_TRUE(fs::exists("w/Audio/Slow/Copernicus.QebA"));
  EXPECT_EQ(fs::last_write_time("w/Audio/Slow/Mare Imbrium.QebA"), kept);

  options.alt = 1;
  options.voice = "en-us";
  writeFileBytes("names.txt", "Tycho\n");
  ASSERT_EQ(runBuild(options), 0);
  // Alternates get no slow recordings, since slowRecordings returns an empty plan when alt is not
  // 0.
  EXPECT_FALSE(fs::exists("w/Audio/Slow/Tycho.QebA")) << "alternates have no slow recordings";
}

std::string tone(double seconds, int rate) {
  std::vector<int16_t> samples;
  // 1.0 s at 22050 Hz gives int(22050.0) = 22050 samples of a 440 Hz sine at amplitude 8000.
  for (int i = 0; i < int(seconds * rate); ++i) samples.push_back(int16_t(8000 * std::sin(2 * M_PI * 440.0 * i / rate)));
  return waveImage(samples, rate);
}

TEST(Build, WaveFilesGetSlowRecordingsStretchedInTime) {
  TempFolder temp;
  writeFileBytes("wav/Copernicus.wav", tone(1.0, 22050));
  BuildOptions options;
  options.folder = "w";
  options.waveFolder = "wav";
  ASSERT_EQ(runBuild(options), 0);
  // The one-second tone is stretched to 1.5 s, within 0.05 s.
  EXPECT_NEAR(secondsOf(programWave("w/Audio/Slow/Copernicus.QebA")), 1.5, 0.05);
  EXPECT_TRUE(noBadFindings("w"));
  NamesFile names = parseNamesFile(readFileBytes("w/Names.tsv"));
  ASSERT_EQ(names.rows.size(), 1u);
  // Even a WAVE build gets a spoken respelling and a gazetteer position in Names.tsv.
  EXPECT_EQ(names.rows[0].respelling, "koh-PUR-nih-kus") << "how the tool would say it";
  EXPECT_TRUE(names.rows[0].latitude.has_value());
}

TEST(Build, TheNamesFileGivesEachRecordingItsSayingAndPlace) {
  TempFolder temp;
  BuildOptions options = spokenBuild("Copernicus\nMare Imbrium\nRima/Hadley\nNo Such Feature\n");
  // The refused name fails the run, yet Names.tsv is still written for the three names that were
  // recorded.
  EXPECT_EQ(runBuild(options), 1) << "Rima/Hadley is refused";
  std::string text = readFileBytes("w/Names.tsv");
  EXPECT_EQ(text.substr(0, text.find('\n')), kNamesFileHeader);
  NamesFile names = parseNamesFile(text);
  EXPECT_TRUE(names.notes.empty());
  ASSERT_EQ(names.rows.size(), 3u);
  const NameRow& copernicus = names.rows[0];
  EXPECT_EQ(copernicus.name, "Copernicus");
  EXPECT_EQ(copernicus.recording, "Copernicus");
  EXPECT_EQ(copernicus.type, "Crater");
  EXPECT_EQ(copernicus.respelling, "koh-PUR-nih-kus");
  EXPECT_EQ(copernicus.ipa, "kəʊˈpɜːnɪkəs");
  EXPECT_DOUBLE_EQ(copernicus.latitude.value(), 9.6209);
  EXPECT_DOUBLE_EQ(copernicus.longitude.value(), -20.0786) << "20.1 W";
  EXPECT_DOUBLE_EQ(copernicus.diameterKm.value(), 96.0699);
  EXPECT_EQ(names.rows[1].name, "Mare Imbrium");
  EXPECT_EQ(names.rows[1].type, "Sea");
  EXPECT_EQ(names.rows[1].respelling, "MAH-ray IM-bree-um");
  EXPECT_EQ(names.rows[2].name, "No Such Feature");
  // A name the gazetteer lacks still gets a row, with no position or diameter.
  EXPECT_FALSE(names.rows[2].latitude || names.rows[2].longitude || names.rows[2].diameterKm);
  EXPECT_TRUE(noBadFindings("w"));

  // Another list into the same library: the earlier rows stay while their
  // recordings do.
  fs::remove("w/Audio/No Such Feature.QebA");
  writeFileBytes("names.txt", "Tycho\n");
  ASSERT_EQ(runBuild(options), 0);
  names = parseNamesFile(readFileBytes("w/Names.tsv"));
  std::vector<std::string> rows;
  for (const NameRow& row : names.rows) rows.push_back(row.name);
  // Earlier rows stay only while their recordings exist: No Such Feature's file was removed, so
  // its row is dropped, and Tycho is added.
  EXPECT_EQ(rows, (std::vector<std::string>{"Copernicus", "Mare Imbrium", "Tycho"}));

  // Alternates are the same names: the file stays as it is.
  options.alt = 1;
  options.voice = "en-us";
  writeFileBytes("names.txt", "Plato\n");
  text = readFileBytes("w/Names.tsv");
  ASSERT_EQ(runBuild(options), 0);
  // With alt set, no names file is written, so its bytes stay the same.
  EXPECT_EQ(readFileBytes("w/Names.tsv"), text);
}

}  // namespace

}  // namespace parlomat
