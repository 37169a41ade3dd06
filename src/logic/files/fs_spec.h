// FSSpec, the classic Mac OS toolbox's file specification record, and the
// toolbox call that fills it (the program keeps the toolbox's names): where
// a file lies, its path held as a Pascal string.
#pragma once

#include <cstdio>

#include "logic/text/pascal_strings.h"

namespace parlomat {

struct FSSpec {
  FILE* fRefNum;  // always null: no stream is ever kept here
  Str255 name;    // a path, or a folder path followed by "/*" for a scan
};

// Copies `fileName` into spec->name and clears fRefNum. Always answers 0.
OSErr FSMakeFSSpec(int16_t vRefNum, int32_t dirID, ConstStringPtr fileName,
                   FSSpec* spec);

}  // namespace parlomat
