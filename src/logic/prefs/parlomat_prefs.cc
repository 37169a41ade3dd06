#include "logic/prefs/parlomat_prefs.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "logic/toolbox/native_files.h"
#include "logic/toolbox/prefs_folder.h"
#include "platform/platform.h"

UserPrefs gUserPrefs{};
const Str255 gPrefFileName = "\x0A" "User Prefs";

namespace {

using PrefsBytes = unsigned char[kPrefsFileSize];

void useDefaults() {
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
uint32_t getLE(const unsigned char* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
         uint32_t(at[3]) << 24;
}

void putLE(uint32_t value, unsigned char* at) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

int32_t getInt(const unsigned char* at) { return static_cast<int32_t>(getLE(at)); }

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

void encode(const UserPrefs& prefs, PrefsBytes bytes) {
  putInt(prefs.majorVersion, bytes + 0);
  putInt(prefs.minorVersion, bytes + 4);
  putInt(prefs.UseAlts, bytes + 8);
  putInt(prefs.RepeatTimes, bytes + 12);
  putInt(prefs.SayingAll, bytes + 16);
  putInt(prefs.IntroSongOn, bytes + 20);
  putFloat(prefs.DelayTime, bytes + 24);
  putInt(prefs.SayAtATime, bytes + 28);
}

std::string text(ConstStringPtr pascal) {
  return std::string(reinterpret_cast<const char*>(pascal + 1), pascal[0]);
}

// Writes `bytes` to the file `path` names (program text) and syncs it to
// disk. On any failure a file it made is removed again.
bool writeSynced(const std::string& path, const PrefsBytes bytes) {
  FILE* file = xpFopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = fwrite(bytes, 1, kPrefsFileSize, file) == size_t(kPrefsFileSize) &&
            fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (fclose(file) != 0) ok = false;
  if (!ok) remove(nativePath(path.c_str()).c_str());
  return ok;
}

// The temporary file of the process `pid`: "User Prefs.tmp-PID".
std::string temporaryName(long pid) { return text(gPrefFileName) + ".tmp-" + std::to_string(pid); }

// The writer of the temporary file `name`, or 0 when it is no such file.
long temporaryWriter(const char* name) {
  std::string prefix = temporaryName(0);
  prefix.pop_back();
  if (strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
  const char* digits = name + prefix.size();
  size_t count = strspn(digits, "0123456789");
  if (count == 0 || count > 9 || digits[count] != 0) return 0;
  return strtol(digits, nullptr, 10);
}

// Removes the temporary files of writers that no longer run: a process
// killed between writing and renaming leaves its file behind.
void removeStaleTemporaries(const std::string& folder) {
  DIR* listing = opendir(nativePath(folder.c_str()).c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    long pid = temporaryWriter(entry->d_name);
    if (pid > 0 && pid != getpid() && kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
      unlinkat(dirfd(listing), entry->d_name, 0);
    }
  }
  closedir(listing);
}

// Makes a finished rename survive a crash; a failure here changes nothing.
void syncFolder(const std::string& folder) {
  int fd = open(nativePath(folder.c_str()).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int readUserPrefs() {
  PrefsBytes bytes = {};
  int found = 0;
  Str255 path;
  if (getFileInPrefsFolder(path, nullptr, gPrefFileName, 0) == 0) {
    pStrCat(gPrefFileName, path);
    xpPtoCstr(path);
    if (FILE* file = xpFopen(reinterpret_cast<const char*>(path), "rb")) {
      size_t got = fread(bytes, 1, sizeof bytes, file);
      (void)got;  // a short file leaves the rest of the record zero
      fclose(file);
      found = 1;
    }
  }
  gUserPrefs = decode(bytes);
  if (gUserPrefs.majorVersion != 1 || gUserPrefs.minorVersion != 21) found = 0;
  if (found == 0) useDefaults();
  return found;
}

OSErr writeUserPrefs() {
  gUserPrefs.SayingAll = 0;
  Str255 tempName;
  pStrFromC(temporaryName(getpid()).c_str(), tempName);
  // The longer temporary name also stands for the length check of the file's.
  Str255 folder;
  if (getFileInPrefsFolder(folder, nullptr, tempName, 1) != 0) return 0;
  removeStaleTemporaries(text(folder));

  PrefsBytes bytes;
  encode(gUserPrefs, bytes);
  std::string temp = text(folder) + text(tempName);
  std::string target = text(folder) + text(gPrefFileName);
  if (!writeSynced(temp, bytes)) return 0;
  if (rename(nativePath(temp.c_str()).c_str(), nativePath(target.c_str()).c_str()) != 0) {
    remove(nativePath(temp.c_str()).c_str());
    return 0;
  }
  syncFolder(text(folder));
  platform().preferencesWritten(bytes, sizeof bytes);
  return 0;
}
