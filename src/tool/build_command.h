// parlomat-tool build: makes a working folder the program starts in.
#pragma once

#include <filesystem>
#include <string>

namespace parlomat {

// The pronunciation guide's file in the working folder.
inline constexpr const char* kGuideFileName = "pronunciation-guide.html";

struct BuildOptions {
  std::filesystem::path folder;          // the working folder
  std::filesystem::path namesFile;       // names to speak; empty: none
  std::filesystem::path waveFolder;      // WAVE files to encipher; empty: none
  int alt = 0;                           // 0: Audio, N: Audio/AltN
  std::string welcome;                   // text of Datafiles/Welcome.QebA; empty: none
  std::string voice = "en";              // espeak-ng voice
  std::string pronunciations;            // tables joined by ':'; empty: the ones that ship
  int workers = 2;                       // processes speaking at once
  bool guide = false;                    // write the pronunciation guide of the names
};

// Makes every recording not there yet; returns the exit status (0 when
// every name got its recording). Reports on standard error.
int runBuild(const BuildOptions& options);

}  // namespace parlomat
