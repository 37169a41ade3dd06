// The name list of the main dialog, derived from the audio catalogue and
// narrowed by the feature-type filter. The program keeps the rows; the
// control shows them and tells which one the user chose.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/lists/list_records.h"
#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

inline constexpr int16_t kNumFeatureTypes = 13;

// One row: the whole name less its extension (a catalogue name has at most
// 63 characters, so a row at most 58), or its plain spelling.
struct NameList {
  unsigned char name[64];
};

// The filter and the rows: a fresh record is the state before the first
// main dialog, with the filter on "All Features".
struct NameListState {
  int16_t gFindSubType = 0;             // the filter's feature type, 0 to 12
  int16_t gLastFeatureType = 1;         // the filter entry last chosen, 1-based
  ListRec listRecord = {};              // the rows as shown (gListHdl)
  WindowHandle gSpeakDlgHdl = nullptr;  // the main dialog while it is open
};

// 1 when the catalogue name (with its extension) passes filter `gFindSubType`.
int inSubType(int16_t gFindSubType, ConstStringPtr stringPtr);
// The feature type of the filter entry at 0-based position `where`.
int16_t popupToDBFeature(int16_t where);
// The rows the current filter admits, in catalogue order: an accented name
// followed by its plain spelling when that differs.
std::vector<NameList> copyToNameList(const ProgramState& app);
// Rebuilds the rows, in the name order, for the current filter, has the
// list control show them, selects the first row and shows the count.
void addFeaturesToListBox(ProgramState& app, WindowHandle theDialog);

}  // namespace parlomat
