// The user's settings and their file "User Prefs" in the preferences folder.
#pragma once

#include <cstdint>

#include "logic/base/status.h"
#include "logic/files/file_system.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

// The settings record; its file is these 32 bytes, little-endian, in order.
struct UserPrefs {
  int32_t majorVersion;  // 1
  int32_t minorVersion;  // 21
  int32_t UseAlts;       // alternate pronunciations, 0 or 1
  int32_t RepeatTimes;   // times each name is said
  int32_t SayingAll;     // 1 while "Say Many" runs; stored as 0
  int32_t IntroSongOn;   // logo shown and welcome played, 0 or 1
  float DelayTime;       // seconds between names
  int32_t SayAtATime;    // names "Say Many" speaks
};
static_assert(sizeof(UserPrefs) == 32, "the settings file is 32 bytes");
static_assert(sizeof(float) == 4, "DelayTime is an IEEE single");

inline constexpr int kPrefsFileSize = 32;

using PrefsBytes = unsigned char[kPrefsFileSize];

// "User Prefs", the file's name in the settings folder.
extern const Str255 gPrefFileName;

// Loads `gUserPrefs` from the file. Answers 1 when the file was read and
// holds version 1.21; otherwise the record gets the defaults and the answer
// is 0. A short file fills the start of the record, the rest stays 0; only
// the first 32 bytes of a longer file count. Touches no file or folder.
int readUserPrefs(FileSystem& files, UserPrefs& gUserPrefs);

// Clears SayingAll and stores `gUserPrefs`, creating the folder if need
// be. The bytes go to a partial file beside "User Prefs" that replaces it
// only once written and synced, so a failure leaves the old file whole; the
// partial files of writers killed before their rename are removed. Answers
// what failed and why, so the program can tell the user.
Status writeUserPrefs(FileSystem& files, UserPrefs& gUserPrefs);

// The file's 32 bytes for `prefs`.
void encodeUserPrefs(const UserPrefs& prefs, PrefsBytes bytes);

}  // namespace parlomat
