// The accented names of the catalogue with their plain spellings, so that a
// plain spelling chosen or typed by the user finds the accented recording.
#pragma once

#include "logic/base/status.h"
#include "logic/catalogue/catalogue.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

inline constexpr int kMaxHiAsciiNames = 100;

struct HiAsciiNamesList {
  unsigned char hiAscii[64];   // the name as its file spells it, no extension
  unsigned char stdAscii[64];  // its plain spelling
};

// The table of accented names: a fresh record is an empty table.
struct HiAsciiNames {
  HiAsciiNamesList gAltNamesPtr[kMaxHiAsciiNames] = {};
  int gNumHiAsciiNames = 0;
};

// When `stringPtr` holds a high character: its plain spelling into
// `fixedName` (at most 255 characters) and 1. Otherwise 0, `fixedName` left
// as it was.
int convertHiAsciiName(ConstStringPtr stringPtr, StringPtr fixedName);
// Rebuilds the table from the audio catalogue; the 101st accented name ends
// the scan with Status::TableFull (the caller says "Too many foreign
// spellings.").
Status findAllHiAsciiNames(HiAsciiNames& table, const ImageSearch& gAudioFiles);
// Replaces a plain spelling (letters A to Z compared case-blind) by the first
// accented name that has it; anything else is left as it is.
void checkHiAsciiNamesList(const HiAsciiNames& table, StringPtr stringPtr);

}  // namespace parlomat
