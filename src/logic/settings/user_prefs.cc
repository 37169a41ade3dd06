/*
 * Stores the settings record as eight 4-byte little-endian fields. readUserPrefs reads up to 32
 * bytes into a zeroed buffer, decodes them, and falls back to the defaults unless the version is
 * 1.21. writeUserPrefs clears SayingAll, makes the folder, removes stale partial files, encodes
 * the record, and writes it durably. decode and encodeUserPrefs share the offsets 0 to 28 in steps
 * of 4, so a field change must be made in both.
 */
#include "logic/settings/user_prefs.h"

#include <cstring>
#include <string>

#include "logic/base/byte_order.h"
#include "logic/files/file_system.h"
#include "logic/files/prefs_folder.h"

namespace parlomat {

// A Pascal string: the leading byte holds the length of the ten characters that follow, and
// pStrText is used to get the plain name for the path.
const Str255 gPrefFileName = "\x0A" "User Prefs";

namespace {

// Starts from a value-initialised record, so SayingAll is 0, then sets version 1.21 and the
// first-run values.
void useDefaults(UserPrefs& gUserPrefs) {
  gUserPrefs = UserPrefs{};
  gUserPrefs.majorVersion = 1;
  gUserPrefs.minorVersion = 21;
  gUserPrefs.UseAlts = 0;
  gUserPrefs.RepeatTimes = 2;
  gUserPrefs.IntroSongOn = 1;
  gUserPrefs.DelayTime = 2.0f;
  gUserPrefs.SayAtATime = 12;
}

// The file is little-endian whatever the machine is.
uint32_t getLE(const unsigned char* at) { return getLittleEndian32(at); }

void putLE(uint32_t value, unsigned char* at) { putLittleEndian32(value, at); }

int32_t getInt(const unsigned char* at) { return static_cast<int32_t>(getLE(at)); }

// memcpy moves the bits into the float without a pointer cast; the header asserts that float is 4
// bytes.
float getFloat(const unsigned char* at) {
  uint32_t bits = getLE(at);
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

void putInt(int32_t value, unsigned char* at) { putLE(static_cast<uint32_t>(value), at); }

void putFloat(float value, unsigned char* at) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  putLE(bits, at);
}

// No range checks: out-of-range values such as RepeatTimes -3 or DelayTime 1e9 pass through as
// stored.
UserPrefs decode(const PrefsBytes bytes) {
  UserPrefs prefs;
  prefs.majorVersion = getInt(bytes + 0);
  prefs.minorVersion = getInt(bytes + 4);
  prefs.UseAlts = getInt(bytes + 8);
  prefs.RepeatTimes = getInt(bytes + 12);
  prefs.SayingAll = getInt(bytes + 16);
  prefs.IntroSongOn = getInt(bytes + 20);
  prefs.DelayTime = getFloat(bytes + 24);
  prefs.SayAtATime = getInt(bytes + 28);
  return prefs;
}

}  // namespace

void encodeUserPrefs(const UserPrefs& prefs, PrefsBytes bytes) {
  putInt(prefs.majorVersion, bytes + 0);
  putInt(prefs.minorVersion, bytes + 4);
  putInt(prefs.UseAlts, bytes + 8);
  putInt(prefs.RepeatTimes, bytes + 12);
  putInt(prefs.SayingAll, bytes + 16);
  putInt(prefs.IntroSongOn, bytes + 20);
  putFloat(prefs.DelayTime, bytes + 24);
  putInt(prefs.SayAtATime, bytes + 28);
}

int readUserPrefs(FileSystem& files, UserPrefs& gUserPrefs) {
  PrefsBytes bytes = {};
  int found = 0;
  std::filesystem::path folder;
  if (ok(getFileInPrefsFolder(files, false, folder))) {
    std::string stored;
    // A short file leaves the rest of the record zero.
    if (ok(files.readFileStart(folder / pStrText(gPrefFileName), kPrefsFileSize, stored))) {
      // readFileStart is asked for at most kPrefsFileSize bytes; the copy relies on that, since
      // bytes has room for no more.
      memcpy(bytes, stored.data(), stored.size());
      found = 1;
    }
  }
  gUserPrefs = decode(bytes);
  // A file that was read but holds another version counts as absent. An 8-byte file holding 1 and
  // 20 gets the defaults and answers 0.
  if (gUserPrefs.majorVersion != 1 || gUserPrefs.minorVersion != 21) found = 0;
  if (found == 0) useDefaults(gUserPrefs);
  return found;
}

Status writeUserPrefs(FileSystem& files, UserPrefs& gUserPrefs) {
  // Cleared on the caller's record too, since it is taken by reference, so a later read of the
  // record also sees 0.
  gUserPrefs.SayingAll = 0;
  std::filesystem::path folder;
  if (Status made = getFileInPrefsFolder(files, true, folder); !ok(made)) return made;
  // A writer killed between writing and renaming leaves its partial file.
  removeStalePartials(files, folder);
  PrefsBytes bytes;
  // The whole record is encoded before writing, so the file is always given all 32 bytes at once.
  encodeUserPrefs(gUserPrefs, bytes);
  return files.writeFileDurably(folder / pStrText(gPrefFileName),
                                std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

}  // namespace parlomat
