// The program as one object: it owns all of the program's state and is
// given the back-end and the file system it uses. Two can live in one
// process. A back-end asks it questions through these functions only.
#pragma once

#include <functional>

#include "logic/base/status.h"
#include "logic/catalogue/audio_folder.h"
#include "logic/names/library_names.h"
#include "logic/program/program_state.h"

namespace parlomat {

// What start-up reads from the library before the main dialog opens: the
// catalogue of "Audio" and, when that holds recordings, the names file.
// Answers what readAudioFolder answered.
Status readLibrary(FileSystem& files, Catalogue& catalogue, LibraryNames& names);
// The same reading done elsewhere (see runParlomatWith).
using LibraryReader = std::function<Status(Catalogue& catalogue, LibraryNames& names)>;

class Parlomat {
 public:
  Parlomat(Platform& platform, FileSystem& files);
  // Stops any sound still playing from the program's buffer.
  ~Parlomat();
  Parlomat(const Parlomat&) = delete;
  Parlomat& operator=(const Parlomat&) = delete;

  // The whole run: scan "Audio" (saying "Missing Audio! Reinstall." and
  // ending the run when it holds no recording), read the preferences, run
  // the main dialog until the user leaves it, write the preferences (not
  // when the main dialog could not be opened), telling the user when they
  // could not be written. Returns the exit status, always 1; the caller ends
  // the process with it. A program object runs once.
  int runParlomat();
  // The same run with the library read by `read`: a back-end that has it
  // read while its windows start passes what waits for that.
  int runParlomatWith(const LibraryReader& read);

  // True while the main dialog (or the learner's) is open.
  bool mainDialogOpen() const;
  // Stores the settings as they are now (the process is ending outside the
  // program's own end), telling the user when they could not be written.
  void keepSettings();
  // The settings as the program holds them.
  const UserPrefs& userPrefs() const { return state_.gUserPrefs; }

 private:
  ProgramState state_;
};

}  // namespace parlomat
