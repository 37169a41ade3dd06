// parlomat-tool build: makes a working folder the program starts in.
#pragma once

#include <filesystem>
#include <string>

namespace parlomat {

struct BuildOptions {
  std::filesystem::path folder;          // the working folder
  std::filesystem::path namesFile;       // names to speak; empty: none
  std::filesystem::path waveFolder;      // WAVE files to encipher; empty: none
  int alt = 0;                           // 0: Audio, N: Audio/AltN
  std::string welcome;                   // text of Datafiles/Welcome.QebA; empty: none
  std::string voice = "en";              // espeak-ng voice
  std::filesystem::path pronunciations;  // empty: the table that ships
  int workers = 2;                       // processes speaking at once
};

// Makes every recording not there yet; returns the exit status (0 when
// every name got its recording). Reports on standard error.
int runBuild(const BuildOptions& options);

}  // namespace parlomat
