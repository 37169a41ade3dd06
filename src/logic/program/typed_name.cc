/*
 * Prepares a typed name for lookup, editing the Pascal string in place. resolveTypedName first
 * checks the name's length and characters, then maps it through the hi-ASCII names list. When no
 * recording file has that exact spelling, it takes the spelling of the first catalogue entry that
 * compares equal.
 */
#include "logic/program/typed_name.h"

#include "logic/names/name_compare.h"
#include "logic/program/program_state.h"
#include "logic/sound/recording_name.h"

namespace parlomat {

namespace {

constexpr int kMaxTypedName = 250;

bool isSafeName(ConstStringPtr name) {
  // The length byte is compared, so a 251-character name is refused.
  if (name[0] > kMaxTypedName) return false;
  // Only "." and ".." on their own are refused here; a name such as "..a" passes this line.
  if ((name[0] == 1 && name[1] == '.') || (name[0] == 2 && name[1] == '.' && name[2] == '.')) return false;
  for (int i = 1; i <= name[0]; ++i)
    if (name[i] == '/' || name[i] == '\\' || name[i] < 0x20 || name[i] == 0x7F) return false;
  return true;
}

bool recordingExists(const ProgramState& app, ConstStringPtr name) {
  Str255 fileName;
  pStrCopy(name, fileName);
  addAudioExtension(fileName);
  // Looks in folder 0 for the name with the audio extension appended to a copy, leaving the
  // caller's name untouched.
  return audioFileExists(app.files, app.gUserPrefs.UseAlts != 0, 0, fileName) != 0;
}

// The catalogue's spelling of `name` when one matches it case-blind.
void takeCatalogueSpelling(const ImageSearch& gAudioFiles, StringPtr name) {
  for (int i = 0; i < gAudioFiles.numImages; ++i) {
    Str255 entry;
    pStrCopy(gAudioFiles.imagesDBPtr[i].name, entry);
    removeAudioExtension(entry);
    // An entry that was only an extension becomes empty and is skipped, so it can never match.
    if (entry[0] == 0) continue;
    // Entries are scanned in catalogue order, and the first that compares equal wins.
    if (comparePstr(entry, name) == 0) {
      pStrCopy(entry, name);
      return;
    }
  }
}

}  // namespace

bool resolveTypedName(const ProgramState& app, StringPtr name) {
  if (!isSafeName(name)) return false;
  checkHiAsciiNamesList(app.hiAsciiNames, name);
  // A name that matches nothing stays as typed and still returns true.
  if (!recordingExists(app, name)) takeCatalogueSpelling(app.catalogue.gAudioFiles, name);
  return true;
}

}  // namespace parlomat
